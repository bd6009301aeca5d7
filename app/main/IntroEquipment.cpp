/*
 * Information window: the constructor lays out design texts in twips, and Form_Load replaces them
 * with the edition values set by Grund::SetzeEdition, so SetzeEdition must run before the window
 * loads. OK unloads the window. A click on the product name asks for an access number through the
 * shared input window and switches the demonstration mode on or off from the answer.
 */
#include "app/main/IntroEquipment.h"

#include "app/core/Grund.h"
#include "app/core/System.h"
#include "platform/Twips.h"

namespace {
const char* const kVersionsdatum = "22.03.2020";
}

IntroEquipment::IntroEquipment()
{
    setObjectName(QStringLiteral("IntroEquipment"));
    setWindowTitle(QStringLiteral("Start Programm  -  Initialisierung - Intro"));
    setFont(plat::uiFont());
    plat::sizeTw(this, 7200, 4300);

    // A ClickLabel instead of a plain label, so the product name can take a click; the hand cursor
    // marks it.
    Label1 = new plat::ClickLabel(QStringLiteral("Produkt:"), this);
    Label1->setFont(plat::uiFont(14, true));
    Label1->setCursor(Qt::PointingHandCursor);
    plat::placeTw(Label1, 240, 120, 6720, 480);

    Frame2 = new QGroupBox(QStringLiteral(" Programmversion "), this);
    plat::placeTw(Frame2, 240, 720, 6720, 1200);
    Label8 = new QLabel(QStringLiteral("Programmname:"), Frame2);
    plat::placeTw(Label8, 200, 300, 1800, 300);
    Label2 = new QLabel(QStringLiteral("Name"), Frame2);
    plat::placeTw(Label2, 2100, 300, 4400, 300);
    Label9 = new QLabel(QStringLiteral("Versionsstand vom:"), Frame2);
    plat::placeTw(Label9, 200, 720, 1800, 300);
    Label3 = new QLabel(QStringLiteral("Datum"), Frame2);
    plat::placeTw(Label3, 2100, 720, 4400, 300);

    Frame3 = new QGroupBox(QStringLiteral(" Hersteller "), this);
    plat::placeTw(Frame3, 240, 2040, 6720, 1560);
    auto* l70 = new QLabel(QStringLiteral("Kontakt und Programmupdates über: "), Frame3);
    plat::placeTw(l70, 200, 300, 3400, 300);
    // This label and Label4 start empty; Form_Load fills them with the default web page and the
    // address line.
    auto* l71 = new QLabel(QString(), Frame3);
    plat::placeTw(l71, 3600, 300, 3000, 300);
    Label7.add(0, l70);
    Label7.add(1, l71);
    Label4 = new QLabel(QString(), Frame3);
    plat::placeTw(Label4, 200, 700, 6300, 300);
    Label5 = new QLabel(QStringLiteral("Parametrierung und Überwachung per PC"), Frame3);
    plat::placeTw(Label5, 200, 1100, 6300, 300);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    plat::placeTw(ok, 5560, 3720, 1400, 420);
    ok->setDefault(true);
    Command1.add(0, ok);
    Command1.connect(&QPushButton::clicked, this, [this](int i, bool) { Command1_Click(i); });
    connect(Label1, &plat::ClickLabel::clicked, this, [this] { Label1_Click(); });
}

void IntroEquipment::Form_Load()
{
    Label7(1)->setText(Grund::WebseiteStandard);
    Label4->setText(Grund::Adresszeile);
    Label2->setText(Grund::Programmtitel);
    // The version date is a fixed text in this file, separate from the version in the title.
    Label3->setText(QString::fromLatin1(kVersionsdatum));
    Label1->setText(Grund::Produktname);
}

void IntroEquipment::Command1_Click(int)
{
    Unload();
}

void IntroEquipment::Label1_Click()
{
    QString antwort;
    // The result of FrageEingabe is not needed: on cancel, antwort is empty and so cannot match a
    // non-empty access number.
    FrageEingabe(QStringLiteral("Bitte Zugangsnummer eingeben,  um den Demo-Modus für den Akkulader zu aktivieren"),
                 antwort);
    // Each click decides anew, so a wrong or cancelled entry also turns off a demo mode that was
    // on before; an empty access number never turns it on.
    Grund::DemoModus = !Grund::DemoZugangsnummer.isEmpty() && antwort == Grund::DemoZugangsnummer;
}
