/*
 * Builds the input window in twips and records how it was left in the shared Grund::EingabeOK
 * flag, which the caller reads after the modal show. OK, Return in the line and button index 0 set
 * the flag true. Abbruch, Escape and the close box set it false. Every way out only hides the
 * window, so it stays loaded for the next question.
 */
#include "app/core/Eingabefenster.h"

#include "app/core/Grund.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>

Eingabefenster::Eingabefenster()
{
    setObjectName(QStringLiteral("Eingabefenster"));
    setWindowTitle(QStringLiteral("Eingabe"));
    plat::sizeTw(this, 6000, 2100);
    setFont(plat::uiFont());

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setWordWrap(true);
    plat::placeTw(Label1, 240, 120, 5520, 700);
    Label2 = new QLabel(QStringLiteral("Ihre Eingabe:"), this);
    plat::placeTw(Label2, 240, 960, 1200, 300);
    Text1 = new QLineEdit(this);
    plat::placeTw(Text1, 1440, 930, 4320, 315);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    plat::placeTw(ok, 2760, 1500, 1400, 400);
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    plat::placeTw(abbruch, 4360, 1500, 1400, 400);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    Command1.add(0, ok);
    Command1.add(1, abbruch);
    // Index 0 is OK and 1 is Abbruch; Command1_Click treats every index except 1 as OK.
    Command1.connect(&QPushButton::clicked, this, [this](int i, bool) { Command1_Click(i); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Command1_Click(0); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { Command1_Click(1); });
}

void Eingabefenster::vorbereiten(const QString& aufforderung, const QString& wert, bool verdeckt)
{
    Label1->setText(aufforderung);
    // The echo mode is set anew on each use, and leeren resets it to Normal, so a masked question
    // does not carry over to the next one.
    Text1->setEchoMode(verdeckt ? QLineEdit::Password : QLineEdit::Normal);
    Text1->setText(wert);
    Text1->selectAll();
    Text1->setFocus();
}

QString Eingabefenster::antwort() const { return Text1->text(); }

void Eingabefenster::leeren()
{
    Text1->clear();
    Text1->setEchoMode(QLineEdit::Normal);
}

void Eingabefenster::Command1_Click(int index)
{
    Grund::EingabeOK = (index != 1);
    hide();
}

void Eingabefenster::closeEvent(QCloseEvent* e)
{
    // The close box counts as "Abbruch"; the window stays loaded, hidden.
    Grund::EingabeOK = false;
    e->ignore();
    hide();
}
