#pragma once

#include <QLocale>
#include <QString>

namespace crayonix {

/// The language the settings file asks for with [Main] Language= (a locale name such as "de"
/// or "pt_BR"), or "" when it names none and the system's language applies.
QString languageSetting(const QString& settingsPath);

/// The locale the program speaks: the named language, or the system's when the name is empty.
QLocale chosenLocale(const QString& language);

/// Loads the program's and Qt's own translations for the locale into the application,
/// replacing any loaded before. True when the program's texts are translated (English and
/// unknown languages keep the built-in English texts).
bool installTranslations(const QLocale& locale);

/// The languages the program ships besides English, as locale names.
QStringList shippedLanguages();

} // namespace crayonix
