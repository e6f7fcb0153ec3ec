#include "app/start_texts.h"

#include <QTranslator>
#include <memory>

#include "ui/shared/translations.h"

namespace tavrin::app {

namespace {

std::unique_ptr<QTranslator>& startTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

void setStartLanguage(const QString& language) {
    startTranslator() = ui::loadedTranslator(language);
}

QString startText(const char* source) {
    if (const std::unique_ptr<QTranslator>& translator = startTranslator()) {
        if (QString text = translator->translate("Start", source); !text.isEmpty()) {
            return text;
        }
    }
    return QString::fromUtf8(source);
}

}  // namespace tavrin::app
