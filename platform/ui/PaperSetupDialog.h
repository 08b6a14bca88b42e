// The paper, its orientation and, where asked, the printer and the margins, chosen in a Qt
// dialog that works with every printer Qt has here, the PDF printer among them: Qt's own page
// setup dialog serves native printers only.
#pragma once

#include <vector>

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QPrinter;
class QRadioButton;

class PaperSetupDialog : public QDialog {
public:
    struct Options {
        bool choosePrinter = false;   // the printer list (Print Setup)
        bool editMargins = false;     // the four margins (Page Setup)
        bool metric = true;           // margins in millimetres, else in inches
    };

    // Shows the printer's settings; accepting the dialog writes the choices back into it.
    PaperSetupDialog(QPrinter& printer, const Options& options, QWidget* parent);

    void accept() override;
    // Writes what the dialog shows into the printer: the printer first, since choosing one
    // resets its paper, then the paper, the orientation and the margins.
    void ApplyTo(QPrinter& printer) const;

private:
    void AddPrinterList(QFormLayout* form);
    void AddPaperList(QFormLayout* form, const QPageSize& current);
    void AddOrientation(QFormLayout* form, QPageLayout::Orientation current);
    void AddMargins(QFormLayout* form, const QPageLayout& layout);
    QPageLayout::Unit MarginUnit() const;

    QPrinter& m_printer;
    Options m_options;
    std::vector<QPageSize> m_sizes;   // in the order of the paper list
    QComboBox* m_printerBox = nullptr;
    QComboBox* m_paperBox = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    QDoubleSpinBox* m_margins[4] = {};   // left, top, right, bottom
};
