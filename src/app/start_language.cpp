#include "app/start_language.h"

namespace tavrin::app {

QString startLanguage(const QString& asked, const std::function<QString()>& desktop) {
    return !asked.isEmpty() && ui::shippedLanguages().contains(asked) ? asked : desktop();
}

}  // namespace tavrin::app
