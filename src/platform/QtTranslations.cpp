#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace qx {

namespace {

// Qt's Russian texts with three departures: the standard OK button reads "ОК" in
// Cyrillic letters as every other Russian button text does (Qt's translation keeps the
// Latin word); key names are not translated; and font style names stay as the font files
// give them, since the font dialog looks a font's style up in its list by that name: a
// translated name matches none and the dialog would offer the list's first style (Bold)
// for every regular font.
class RussianQtTexts : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QShortcut") == 0 || qstrcmp(context, "QFontDatabase") == 0)
            return {};
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "OK") == 0)
            return QStringLiteral("ОК");
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

std::unique_ptr<RussianQtTexts>& Installed() {
    static std::unique_ptr<RussianQtTexts> translator;
    return translator;
}

}  // namespace

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstallQtTranslations(const QString& folder) {
    RemoveQtTranslations();
    auto translator = std::make_unique<RussianQtTexts>();
    if (!translator->load(QStringLiteral("qtbase_ru"), folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    Installed() = std::move(translator);
    return true;
}

void RemoveQtTranslations() {
    if (!Installed())
        return;
    QCoreApplication::removeTranslator(Installed().get());
    Installed().reset();
}

}  // namespace qx
