// The framework's boxes and dialogs: the save dialog's extension, and the boxes' titles and
// icons.
#include "framework/dialogs/AfxMessageBox.h"
#include "tests/framework/docview/DocViewTest.h"
#include "tests/support/ModalBox.h"
#include "tests/support/ScratchFolder.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The save dialog adds the template's extension to a name typed without one, however the
// template writes it.
TEST_F(DocViewTest, TheSaveDialogAddsTheExtensionWithOrWithoutItsDot) {
    ScratchFolder scratch("prompt");
    for (UINT nID : {IDR_ROUTE, IDR_ROUTE_NO_DOT}) {
        CSingleDocTemplate tmpl(nID, RUNTIME_CLASS(CRouteDoc), RUNTIME_CLASS(CRouteFrame),
                                RUNTIME_CLASS(CRouteView));
        tmpl.LoadTemplate();
        HandleNextModal([&](QWidget& modal) {
            auto* name = modal.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString((scratch.Path() / "game").string()));
            QTest::keyClick(name, Qt::Key_Return);
        });
        std::string strName = "Untitled.rte";
        EXPECT_TRUE(m_app.DoPromptFileName(strName, AFX_IDS_SAVEFILE, FALSE, &tmpl)) << nID;
        EXPECT_EQ(strName, (scratch.Path() / "game.rte").string()) << nID;
    }
}

TEST_F(DocViewTest, MessageBoxesTakeTheTitleAndAnIconByTheirButtons) {
    ASSERT_TRUE(Start());
    struct Case {
        UINT nType;
        QMessageBox::Icon icon;
        int nResult;
    };
    const Case cases[] = {
        {MB_OK, QMessageBox::Warning, IDOK},
        {MB_OKCANCEL, QMessageBox::Warning, IDOK},
        {MB_YESNO, QMessageBox::Question, IDYES},
        {MB_YESNOCANCEL, QMessageBox::Question, IDYES},
        {MB_YESNO | MB_ICONHAND, QMessageBox::Critical, IDYES},
        {0x02, QMessageBox::NoIcon, IDOK}, // buttons of no rule: shown as OK, with no icon
        {MB_OK | MB_ICONASTERISK, QMessageBox::Information, IDOK},
    };
    for (const Case& c : cases) {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget* parent = nullptr;
        CloseNextMessageBox([&](QMessageBox& box) {
            icon = box.icon();
            parent = box.parentWidget();
            EXPECT_EQ(box.windowTitle(), "Route Title");
            EXPECT_EQ(box.text(), "Line one\nline two");
            EXPECT_EQ(QApplication::activeModalWidget(), &box);
            // The box answers to OK or Yes; press the affirmative one.
            if (QAbstractButton* yes = box.button(QMessageBox::Yes))
                QTest::mouseClick(yes, Qt::LeftButton);
        });
        int nResult = AfxMessageBox("Line one\nline two", c.nType);
        EXPECT_EQ(icon, c.icon) << c.nType;
        EXPECT_EQ(parent, WidgetOf(*Frame())) << c.nType;
        EXPECT_EQ(nResult, c.nResult) << c.nType;
    }
}

} // namespace
