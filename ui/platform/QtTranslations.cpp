#include "ui/platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vald {

std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>();
  // Tries the locale's languages from the most to the least specific: zh_TW
  // finds qtbase_zh_TW.qm.
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace vald
