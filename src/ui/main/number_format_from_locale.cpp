#include "ui/main/number_format_from_locale.h"

#include <QStringList>

namespace tavrin::ui {
namespace {

// Sizes of the groups from the right, leaving out the leftmost (it may be short); a repeated last size is
// kept once, as NumberFormat repeats its last size.
std::vector<int> groupSizes(const QString& written, const QString& separator) {
    if (separator.isEmpty()) {
        return {};
    }
    const QStringList groups = written.split(separator);
    std::vector<int> sizes;
    for (qsizetype i = groups.size() - 1; i > 0; --i) {
        sizes.push_back(static_cast<int>(groups[i].size()));
    }
    while (sizes.size() > 1 && sizes.back() == sizes[sizes.size() - 2]) {
        sizes.pop_back();
    }
    return sizes;
}

}  // namespace

NumberFormat numberFormatFromLocale(const QLocale& locale) {
    QLocale grouped = locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);  // the C locale omits the separator otherwise
    NumberFormat format;
    format.decimalSeparator = grouped.decimalPoint().toStdString();
    format.groupSeparator = grouped.groupSeparator().toStdString();
    format.grouping = groupSizes(grouped.toString(1234567890123LL), grouped.groupSeparator());
    format.leadingZero = true;  // Qt writes no locale without the zero before the separator
    return format;
}

}  // namespace tavrin::ui
