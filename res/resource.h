#pragma once
// The program's own resource and command numbers.
#include "framework/commands/StandardIds.h"

inline constexpr UINT IDR_MAINFRAME = 128; // template string, menu, shortcuts and icon
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT ID_VIEW_DEMOMODE = 32771;
inline constexpr UINT ID_VIEW_SETCOLOR = 32772;

// What the desktop's accessibility layer reads for the board.
inline constexpr UINT IDS_BOARD = 200;
inline constexpr UINT IDS_BOARD_HOW_TO = 201;
inline constexpr UINT IDS_BOARD_BANNER = 202;
inline constexpr UINT IDS_TILE = 203; // %1: the number painted on it
inline constexpr UINT IDS_HOLE = 204;
inline constexpr UINT IDS_SQUARE_PLACE = 205; // %1: row, %2: column, each from 1
