#include "app/shell/classic_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace velarin {

namespace {

// Part of qtbase, so always there.
const QString kClassicStyle = QStringLiteral("Windows");
// Debian's qt6-translations-l10n.
const QString kToolkitTranslation = QStringLiteral("qtbase_ru");

// One translator for the program's life; installing it again after a
// second call would only repeat the lookups.
bool loadToolkitTranslation(const QString &folder)
{
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    auto *translator = new QTranslator(qApp);
    if (!translator->load(kToolkitTranslation, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace

QString defaultToolkitTranslationFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool installClassicLook(const QString &translationFolder)
{
    if (QStyle *classic = QStyleFactory::create(kClassicStyle))
        QApplication::setStyle(classic);
    return loadToolkitTranslation(translationFolder);
}

}  // namespace velarin
