#pragma once
#include "framework/resources/DialogResource.h"
#include <QDialog>
#include <QPointer>

class CDialog;

namespace framework {

// A dialog laid out from its template: dialog units become pixels through the dialog font's
// average character width (a quarter of it per unit) and character height (an eighth).
class TemplateDialog : public QDialog {
public:
    TemplateDialog(CDialog& dialog, const DialogResource& dialogTemplate, QWidget* owner);

    // Pixels for the template's horizontal and vertical dialog units.
    int ToPixelsX(int nUnits) const;
    int ToPixelsY(int nUnits) const;
    // Over the owner wherever it is; over the work area of its screen when it is minimized
    // or out of sight.
    void CentreOver(QWidget* owner);

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddControl(const DialogItemResource& item);
    void FinishIfEnded();

    CDialog& m_dialog;
    bool m_bCentre = false;
    QPointer<QWidget> m_owner;
    int m_nBaseUnitX = 0;
    int m_nBaseUnitY = 0;
};

} // namespace framework
