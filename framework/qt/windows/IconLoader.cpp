#include "framework/qt/windows/IconLoader.h"
#include "framework/docview/CWinApp.h"
#include "framework/resources/ResourceTables.h"
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdlib>

namespace framework {

QIcon LoadIcon(UINT nID) {
    QIcon icon;
    if (const IconResource* pIcon = FindIcon(nID))
        for (const IconImageResource& image : pIcon->images)
            icon.addPixmap(QPixmap(image.xpm));
    return icon;
}

namespace {

// The icon as installed for the desktop: each size of it in the hicolor theme of the first
// icon folder that has it, as a theme lookup finds it. Qt's theme loader would read the whole
// index of the desktop's own theme first, a third of the work to the first frame, for an icon
// that only hicolor carries.
QIcon InstalledIcon(const QString& strName) {
    QIcon icon;
    for (const QString& strFolder : QIcon::themeSearchPaths()) {
        const QDir hicolor(strFolder + QStringLiteral("/hicolor"));
        for (const QString& strSize : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString& strType : {QStringLiteral(".png"), QStringLiteral(".svg")})
                if (const QString strFile =
                        hicolor.filePath(strSize + QStringLiteral("/apps/") + strName + strType);
                    QFileInfo::exists(strFile))
                    icon.addFile(strFile);
        if (!icon.isNull())
            break;
    }
    return icon;
}

} // namespace

QIcon WindowIcon(UINT nID) {
    const CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pszAppID == nullptr)
        return LoadIcon(nID);
    const QIcon installed = InstalledIcon(QString::fromUtf8(pApp->m_pszAppID));
    return installed.isNull() ? LoadIcon(nID) : installed;
}

QPixmap LoadIconImage(UINT nID, int nSize) {
    const IconResource* pIcon = FindIcon(nID);
    if (pIcon == nullptr || pIcon->images.empty())
        return {};
    const IconImageResource* pBest = &pIcon->images.front();
    for (const IconImageResource& image : pIcon->images)
        if (std::abs(image.nSize - nSize) < std::abs(pBest->nSize - nSize))
            pBest = &image;
    return QPixmap(pBest->xpm);
}

} // namespace framework
