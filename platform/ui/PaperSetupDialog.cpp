/*
 * Builds a form from a printer's current page layout and writes the choices back to the same
 * printer when the user accepts. The printer list and the margin boxes appear only when the
 * options ask for them, while paper and orientation are always there. The paper list and m_sizes
 * share their order, so a list index leads straight to its page size. Margins are shown and
 * applied in one unit, chosen by MarginUnit.
 */
#include "platform/ui/PaperSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMarginsF>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/PrinterSettings.h"
#include "platform/ui/QtText.h"

namespace {

// The sizes offered, as the usual printers offer them.
const QPageSize::PageSizeId kPaperSizes[] = {
    QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid,   QPageSize::A3,
    QPageSize::A4,     QPageSize::A5,    QPageSize::B4,        QPageSize::B5,        QPageSize::Envelope10,
    QPageSize::EnvelopeDL,
};

// Both arrays, the values in AddMargins and m_margins share the order left, top, right, bottom;
// ApplyTo relies on it to build its QMarginsF.
const char* const kMarginNames[4] = {"&Left:", "&Top:", "&Right:", "&Bottom:"};
const char* const kMarginObjects[4] = {"left", "top", "right", "bottom"};

}  // namespace

PaperSetupDialog::PaperSetupDialog(QPrinter& printer, const Options& options, QWidget* parent)
    : QDialog(parent), m_printer(printer), m_options(options)
{
    const QPageLayout layout = printer.pageLayout();
    auto* form = new QFormLayout;
    if (options.choosePrinter)
        AddPrinterList(form);
    AddPaperList(form, layout.pageSize());
    AddOrientation(form, layout.orientation());
    if (options.editMargins)
        AddMargins(form, layout);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
}

void PaperSetupDialog::AddPrinterList(QFormLayout* form)
{
    m_printerBox = new QComboBox(this);
    m_printerBox->setObjectName("printer");
    const QString current =
        m_printer.outputFormat() == QPrinter::PdfFormat ? QString(PdfPrinterName()) : m_printer.printerName();
    for (const CString& name : AvailablePrinterNames())
        m_printerBox->addItem(AnsiToQString(name));
    int index = m_printerBox->findText(current);
    // A printer that isn't in the list falls back to the last entry. With an empty list the index
    // is -1, which selects nothing.
    m_printerBox->setCurrentIndex(index >= 0 ? index : m_printerBox->count() - 1);
    form->addRow("&Printer:", m_printerBox);
}

void PaperSetupDialog::AddPaperList(QFormLayout* form, const QPageSize& current)
{
    m_paperBox = new QComboBox(this);
    m_paperBox->setObjectName("paper");
    int selected = -1;
    for (QPageSize::PageSizeId id : kPaperSizes) {
        QPageSize size(id);
        // Equivalence compares the dimensions and ignores the name, so a custom size that measures
        // the same as a listed one selects that one.
        if (size.isEquivalentTo(current))
            selected = static_cast<int>(m_sizes.size());
        m_sizes.push_back(size);
    }
    // A size of the program's own stays on offer as it is.
    if (selected < 0 && current.isValid()) {
        // The added size goes last: after the eleven standard sizes its index is 11. The list box
        // is filled from m_sizes only afterwards, so the two stay in step.
        selected = static_cast<int>(m_sizes.size());
        m_sizes.push_back(current);
    }
    for (const QPageSize& size : m_sizes)
        m_paperBox->addItem(size.name());
    m_paperBox->setCurrentIndex(selected >= 0 ? selected : 0);
    form->addRow("Paper &size:", m_paperBox);
}

void PaperSetupDialog::AddOrientation(QFormLayout* form, QPageLayout::Orientation current)
{
    m_portrait = new QRadioButton("P&ortrait", this);
    m_portrait->setObjectName("portrait");
    m_landscape = new QRadioButton("L&andscape", this);
    m_landscape->setObjectName("landscape");
    (current == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_portrait);
    row->addWidget(m_landscape);
    row->addStretch();
    form->addRow("Orientation:", row);
}

QPageLayout::Unit PaperSetupDialog::MarginUnit() const
{
    return m_options.metric ? QPageLayout::Millimeter : QPageLayout::Inch;
}

void PaperSetupDialog::AddMargins(QFormLayout* form, const QPageLayout& layout)
{
    const QMarginsF margins = layout.margins(MarginUnit());
    const qreal values[4] = {margins.left(), margins.top(), margins.right(), margins.bottom()};
    const QSizeF paper = layout.fullRect(MarginUnit()).size();
    // The longer side limits all four boxes, so the range still fits after the user switches
    // orientation. For A4 in millimetres that is 297.
    const qreal largest = qMax(paper.width(), paper.height());
    for (int i = 0; i < 4; ++i) {
        auto* box = new QDoubleSpinBox(this);
        box->setObjectName(kMarginObjects[i]);
        box->setDecimals(m_options.metric ? 1 : 2);
        box->setSingleStep(m_options.metric ? 1.0 : 0.1);
        // Decimals and range are set before the value, because a spin box rounds and clamps what
        // it is given. Under the default maximum of 99.99, a margin of 120 mm would be cut short.
        box->setRange(0, largest);
        box->setSuffix(m_options.metric ? " mm" : " in");
        box->setValue(values[i]);
        m_margins[i] = box;
        form->addRow(kMarginNames[i], box);
    }
}

// The only place the printer is changed, so a cancelled dialog leaves it as it was.
void PaperSetupDialog::accept()
{
    ApplyTo(m_printer);
    QDialog::accept();
}

void PaperSetupDialog::ApplyTo(QPrinter& printer) const
{
    // The printer is chosen first, so that the page settings below go to the printer and output
    // format picked here. Without a printer list the current printer stays.
    if (m_printerBox != nullptr) {
        const QString name = m_printerBox->currentText();
        if (IsPdfPrinter(QStringToAnsi(name)))
            printer.setOutputFormat(QPrinter::PdfFormat);
        else
            printer.setPrinterName(name);
    }
    const int paper = m_paperBox->currentIndex();
    // Guards the lookup against an index of -1, when no paper is selected.
    if (paper >= 0 && static_cast<size_t>(paper) < m_sizes.size())
        printer.setPageSize(m_sizes[static_cast<size_t>(paper)]);
    printer.setPageOrientation(m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The margins go last, onto the paper and orientation just set, and in the unit the boxes were
    // filled with.
    if (m_options.editMargins)
        printer.setPageMargins(QMarginsF(m_margins[0]->value(), m_margins[1]->value(), m_margins[2]->value(),
                                         m_margins[3]->value()),
                               MarginUnit());
}
