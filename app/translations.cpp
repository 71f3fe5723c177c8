/*
 * Chooses the interface language and swaps the translators that carry it. The language name read
 * from the settings becomes a locale, and that locale drives the loading of two translators, one
 * for Qt's own texts and one for the program's. Both pointers live in function statics, so a later
 * install finds the earlier pair and replaces it.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/ini_file.h"

namespace crayonix {

namespace {

// The compiled translations are resources under this folder, named crayonix_<language>.qm.
constexpr char TranslationFolder[] = ":/i18n";

QTranslator*& programTranslator() {
    static QTranslator* translator = nullptr;
    return translator;
}

QTranslator*& qtTranslator() {
    static QTranslator* translator = nullptr;
    return translator;
}

// The pointer comes by reference so that the static behind it is null again after the delete; a
// second call then returns at once.
void removeTranslator(QTranslator*& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

QString languageSetting(const QString& settingsPath) {
    IniFile ini;
    ini.load(settingsPath);
    return ini.value(QStringLiteral("Main"), QStringLiteral("Language")).value_or(QString());
}

QLocale chosenLocale(const QString& language) {
    return language.isEmpty() ? QLocale::system() : QLocale(language);
}

bool installTranslations(const QLocale& locale) {
    removeTranslator(programTranslator());
    removeTranslator(qtTranslator());
    // Qt's dialogs and buttons; missing when Qt's translations are not installed.
    auto* qt = new QTranslator;
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtTranslator() = qt;
    } else {
        delete qt;
    }
    // Loaded independently of Qt's: when this one fails the result is false, yet a Qt translator
    // installed above stays.
    auto* own = new QTranslator;
    if (!own->load(locale, QStringLiteral("crayonix"), QStringLiteral("_"),
                   QLatin1String(TranslationFolder))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    programTranslator() = own;
    return true;
}

// Cuts "crayonix_" (9 characters) and ".qm" (3) off each name: crayonix_pt_BR.qm has 17
// characters, so 17 - 9 - 3 = 5 are kept, pt_BR.
QStringList shippedLanguages() {
    QStringList languages;
    for (const QString& name : QDir(QLatin1String(TranslationFolder)).entryList({"crayonix_*.qm"}))
        languages << name.mid(9, name.size() - 9 - 3);
    return languages;
}

} // namespace crayonix
