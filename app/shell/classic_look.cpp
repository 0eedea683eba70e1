#include "app/shell/classic_look.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <utility>

namespace velarin {

namespace {

// Part of qtbase, so always there.
const QString kClassicStyle = QStringLiteral("Windows");
// Debian's qt6-translations-l10n.
const QString kToolkitTranslation = QStringLiteral("qtbase_ru");
const QString kToolkitTranslationFile = QStringLiteral("qtbase_ru.qm");

struct ToolkitTranslation
{
    QString folder;
    // One translator for the program's life; installing it again would only
    // repeat the lookups.
    QTranslator *installed = nullptr;
};

ToolkitTranslation &toolkitTranslation()
{
    static ToolkitTranslation translation;
    return translation;
}

// A screen reader that connects reads the controls' actions by Qt's names.
class ScreenReaderWatch : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            installToolkitTranslation();
    }
};

void watchForScreenReaders()
{
    static ScreenReaderWatch watch;
    // Installing twice would call it twice.
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installActivationObserver(&watch);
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
    toolkitTranslation().folder = translationFolder;
    watchForScreenReaders();
    return QFile::exists(QDir(translationFolder).filePath(kToolkitTranslationFile));
}

void installToolkitTranslation()
{
    ToolkitTranslation &translation = toolkitTranslation();
    if (translation.installed || translation.folder.isEmpty())
        return;
    auto *translator = new QTranslator(qApp);
    if (!translator->load(kToolkitTranslation, translation.folder)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    translation.installed = translator;
}

}  // namespace velarin
