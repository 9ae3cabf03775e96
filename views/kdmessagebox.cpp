/*
 * Builds a fixed-width dialog whose height follows its informative text. The constructor creates
 * all widgets with placeholder texts, lays them out and measures once; the setters then replace
 * texts and reveal buttons. Each button ends the dialog with its own result code, which is how the
 * caller learns the choice.
 */
#include "views/kdmessagebox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int DialogWidth = 456;
constexpr int MinimumHeight = 148;
// The fixed spacings and the icon, 22 + 72 + 10 + 20, leave at most 332 of the 456 for the text
// column; the text height is measured at this width.
constexpr int TextWidth = 330;
// Everything around the informative text: title, buttons and spacing.
constexpr int ChromeHeight = 100;
// The heaviest weight Qt 5 takes, still heavier than Black.
constexpr int TitleWeight = 99;

// The layout has no parent yet; it gets an owner when it is added to another layout or set on the
// dialog.
QBoxLayout *boxWithoutMargin(QBoxLayout::Direction direction)
{
    auto *layout = new QBoxLayout(direction);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}
}

KDMessageBox::KDMessageBox(QWidget *parent)
    : QDialog(parent)
    , m_iconLabel(new QLabel(this))
    , m_titleLabel(new QLabel(tr("Title"), this))
    , m_informativeLabel(new QLabel(tr("Informative Text"), this))
    , m_confirmButton(new QPushButton(tr("B1"), this))
    , m_infoButton(new QPushButton(tr("B2"), this))
    , m_cancelButton(new QPushButton(tr("B3"), this))
{
    setWindowModality(Qt::WindowModal);
    setStyleSheet(QStringLiteral("QDialog {background: white;}"));

    m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/DialogAndEditorIcons/png/DialogIcon72px.png")));
    m_iconLabel->setFixedSize(72, 72);

    m_titleLabel->setFont(QFont(QStringLiteral("Open Sans"), 10, TitleWeight));
    m_titleLabel->setMargin(0);
    m_titleLabel->setIndent(0);

    m_informativeLabel->setFont(QFont(QStringLiteral("Open Sans"), 9));
    // fitHeight() relies on wrapping: without it a long paragraph would be measured as a single
    // line.
    m_informativeLabel->setWordWrap(true);
    m_informativeLabel->setMargin(0);
    m_informativeLabel->setIndent(0);
    m_informativeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_informativeLabel->setAlignment(Qt::AlignTop);

    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_infoButton->setObjectName(QStringLiteral("infoButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(m_confirmButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_infoButton, &QPushButton::clicked, this, &KDMessageBox::infoButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The info and cancel buttons stay out of sight until their text is set; the confirm button
    // shows from the start.
    m_infoButton->hide();
    m_cancelButton->hide();
    // Return belongs to the confirm button whichever button has the focus.
    m_infoButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    m_confirmButton->setDefault(true);

    buildLayout();
    setFixedWidth(DialogWidth);
    // Measures the placeholder text, and only after the label has its font, which decides the line
    // height.
    fitHeight();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":Elements/png/Checkmark16blue.png")));
}

void KDMessageBox::buildLayout()
{
    QBoxLayout *iconColumn = boxWithoutMargin(QBoxLayout::TopToBottom);
    iconColumn->addSpacing(16);
    iconColumn->addWidget(m_iconLabel);
    // The stretch takes the spare height, so the icon stays at the top beside a long text.
    iconColumn->addStretch(100);

    QBoxLayout *textColumn = boxWithoutMargin(QBoxLayout::TopToBottom);
    textColumn->addSpacing(20);
    textColumn->addWidget(m_titleLabel, 0);
    textColumn->addWidget(m_informativeLabel, 100);

    QBoxLayout *upperRow = boxWithoutMargin(QBoxLayout::LeftToRight);
    upperRow->addSpacing(22);
    upperRow->addLayout(iconColumn, 0);
    upperRow->addSpacing(10);
    upperRow->addLayout(textColumn, 100);
    upperRow->addSpacing(20);

    QBoxLayout *buttonRow = boxWithoutMargin(QBoxLayout::LeftToRight);
    buttonRow->addSpacing(22);
    buttonRow->addWidget(m_infoButton);
    // The stretch pushes cancel and confirm to the right and leaves info at the left; hidden
    // buttons take no room.
    buttonRow->addStretch(100);
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addWidget(m_confirmButton);
    buttonRow->addSpacing(20);

    QBoxLayout *dialogLayout = boxWithoutMargin(QBoxLayout::TopToBottom);
    dialogLayout->addLayout(upperRow);
    dialogLayout->addLayout(buttonRow);
    dialogLayout->addSpacing(12);
    // The dialog now owns the whole tree of layouts; the widgets were its children already.
    setLayout(dialogLayout);
}

// The width never changes; a longer text makes the dialog taller.
void KDMessageBox::fitHeight()
{
    // A text 40 high would need 140, so the minimum of 148 holds; one 90 high makes the dialog 190
    // high.
    setFixedHeight(qMax(MinimumHeight, m_informativeLabel->heightForWidth(TextWidth) + ChromeHeight));
}

void KDMessageBox::setText(const QString &text)
{
    // This is the bold line inside the dialog, not the caption of its window. It does not wrap,
    // and ChromeHeight already counts it, so the height is not measured again.
    m_titleLabel->setText(text);
}

void KDMessageBox::setInformativeText(const QString &text)
{
    m_informativeLabel->setText(text);
    m_informativeLabel->adjustSize();
    // Has to follow setText(), because it measures the text the label holds at that moment.
    fitHeight();
}

void KDMessageBox::setConfirmButtonText(const QString &text)
{
    m_confirmButton->setText(text);
    m_confirmButton->show();
}

void KDMessageBox::setInfoButtonText(const QString &text)
{
    m_infoButton->setText(text);
    // Undoes the hide() of the constructor. An empty text reveals the button as well.
    m_infoButton->show();
}

void KDMessageBox::setCancelButtonText(const QString &text)
{
    m_cancelButton->setText(text);
    m_cancelButton->show();
}

void KDMessageBox::infoButtonClicked()
{
    // QDialog uses 1 for accepted and 0 for rejected, so 2 stays distinct. done() closes the
    // dialog and emits finished(2), but neither accepted() nor rejected().
    done(2);
}
