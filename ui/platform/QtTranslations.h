// Qt's own texts, such as the standard buttons of message boxes (OK, Yes, No), in
// the desktop's language, from the translations the system ships with Qt.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

namespace vald {

// Needs the application object. Installs Qt's translation for the locale and
// returns it; destroying it removes it again. Null when the system has none for
// the locale: Qt's texts then stay English.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale);

}  // namespace vald
