// Frames as the windows' design draws them: the caption on the border line,
// and a disabled frame greys everything it holds, pictures and coloured
// labels included.
#include "devices/chassis/Steuerelemente.h"

#include <QImage>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace {

// True when red, green and blue are equal, so any shade from black to white counts as grey; used
// on the red picture's centre pixel.
bool grau(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }

TEST(Rahmen, DieBeschriftungSitztAufDerRandlinie)
{
    QWidget fenster;
    QGroupBox* rahmen = ctl::frame(&fenster, "Frame1", -1, QStringLiteral(" Com-Verbindung "), 120, 120, 3000, 1200);
    fenster.show();
    // The option is built by hand from the group box and its title, so subControlRect measures the
    // caption and the border as the style lays them out for this box.
    QStyleOptionGroupBox o;
    o.initFrom(rahmen);
    o.text = rahmen->title();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect linie = rahmen->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxFrame, rahmen);
    const QRect titel = rahmen->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, rahmen);
    // The caption starts at the frame's top edge; the border's top line runs
    // through its middle.
    EXPECT_EQ(titel.top(), 0);
    EXPECT_GT(linie.top(), titel.top());
    // The border's top lies strictly inside the caption's height: for a caption from 0 to 13,
    // center().y() is 6, so the line's top must be 5, 6 or 7.
    EXPECT_LT(linie.top(), titel.bottom());
    EXPECT_NEAR(linie.top(), titel.center().y(), 1);
}

TEST(Rahmen, EinGesperrterRahmenGrautAllesInIhmAus)
{
    QWidget fenster;
    QGroupBox* rahmen = ctl::frame(&fenster, "Frame3", -1, QStringLiteral(" Empfänger "), 0, 0, 4000, 2000);
    auto* bild = ctl::neu<plat::ClickImage>(rahmen, "Image1", -1, 120, 240, 600, 600);
    QPixmap rot(20, 20);
    rot.fill(Qt::red);
    bild->setPicture(rot);
    QLabel* wert = ctl::label(rahmen, "Label15", -1, QStringLiteral("100/100"), 840, 240, 675);
    plat::ClickLabel* hilfe = ctl::hilfeLabel(rahmen, "Label49", 0, 840, 600);
    QLabel* warnung = ctl::label(rahmen, "Label38", -1, QStringLiteral("Achtung"), 840, 960, 1500);
    ctl::textfarbe(warnung, QColor(200, 0, 0));
    fenster.show();

    // grab() renders the widget in its current state, so the centre pixel shows whether the
    // picture is drawn greyed.
    auto mitte = [](QWidget* w) { return w->grab().toImage().pixel(w->width() / 2, w->height() / 2); };
    // Both colours are checked before disabling, so the later checks show a change that disabling
    // made.
    EXPECT_EQ(QColor(mitte(bild)), QColor(Qt::red));
    EXPECT_EQ(warnung->palette().color(QPalette::Active, QPalette::WindowText), QColor(200, 0, 0));

    rahmen->setEnabled(false);
    EXPECT_TRUE(grau(mitte(bild))) << QColor(mitte(bild)).name().toStdString();
    const QColor gesperrt = fenster.palette().color(QPalette::Disabled, QPalette::WindowText);
    // The cast gives the initializer list a single element type.
    for (QLabel* l : {wert, static_cast<QLabel*>(hilfe), warnung}) {
        EXPECT_FALSE(l->isEnabled());
        EXPECT_EQ(l->palette().color(QPalette::Disabled, QPalette::WindowText), gesperrt)
            << l->objectName().toStdString();
    }

    // Re-enabling brings the red back, so the grey is applied only while the frame is disabled.
    rahmen->setEnabled(true);
    EXPECT_EQ(QColor(mitte(bild)), QColor(Qt::red));
}

} // namespace
