#pragma once
#include "framework/objects/AfxTypes.h"
#include <QIcon>
#include <QPixmap>

namespace framework {

// The program's icon nID with all its images; a null icon when there is none.
QIcon LoadIcon(UINT nID);
// A main window's icon: the program's icon as installed for the desktop (the hicolor theme),
// with an image for every size a panel asks for, else icon nID.
QIcon WindowIcon(UINT nID);
// The image of icon nID made for nSize pixels, or the nearest one.
QPixmap LoadIconImage(UINT nID, int nSize);

} // namespace framework
