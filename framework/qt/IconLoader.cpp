/*
 * Builds Qt icons and pixmaps from the XPM images FindIcon gives for a number; an unknown number
 * yields a null one.
 */
#include "framework/qt/IconLoader.h"
#include "framework/CWinApp.h"
#include "framework/ResourceTables.h"
#include <cstdlib>

namespace framework {

QIcon LoadIcon(UINT nID) {
    QIcon icon;
    if (const IconResource* pIcon = FindIcon(nID))
        for (const IconImageResource& image : pIcon->images)
            icon.addPixmap(QPixmap(image.xpm));
    return icon;
}

QIcon WindowIcon(UINT nID) {
    const CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pszAppID == nullptr)
        return LoadIcon(nID);
    // The theme's icon wins; the built-in one is its fallback.
    return QIcon::fromTheme(QString::fromUtf8(pApp->m_pszAppID), LoadIcon(nID));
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
