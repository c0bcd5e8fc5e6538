/*
 * Builds the About box from its dialog template, without a parent window.
 */
#include "app/CAboutDlg.h"
#include "res/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr) {}
