// Game code includes no Qt header.
#include <QWidget>
