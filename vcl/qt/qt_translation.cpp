#include "qt_translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace vcl::qt {

std::unique_ptr<QTranslator> InstallQtTranslation() {
    auto translation = std::make_unique<QTranslator>();
    // "qt_<language>" is the catalogue that pulls in the translations of each Qt module.
    const bool loaded = translation->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded || !QCoreApplication::installTranslator(translation.get())) return nullptr;
    // Qt turns the whole application right to left when a translation says its language is
    // written so. The forms store left-to-right coordinates, as the original's do by default;
    // a layout direction set by hand is one Qt keeps through later translations.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return translation;
}

}  // namespace vcl::qt
