// The remote page's controls: four channels, each a slider (61..129, neutral
// band 94..96), three direction buttons and a percent box that follow each
// other, and the choice between local and remote operation.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"

#include "platform/Numbers.h"

#include <algorithm>

FahrtreglerAnt3::Kanal FahrtreglerAnt3::kanal(int k)
{
    switch (k) {
    case 0:
        return {HScroll1(0), &Option7, Text2, &RemoteWert1, &RemoteRichtung1};
    case 1:
        return {HScroll1(1), &Option8, Text5, &RemoteWert2, &RemoteRichtung2};
    case 2:
        return {HScroll1(2), &Option9, Text11, &RemoteWert3, &RemoteRichtung3};
    default:
        return {HScroll1(3), &Option12, Text19, &RemoteWert4, &RemoteRichtung4};
    }
}

void FahrtreglerAnt3::verbindeRemote()
{
    Option6.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option6_Click(i);
    });
    HScroll1.connect(&QScrollBar::valueChanged, this, [this](int i, int) { HScroll1_Change(i); });
    const std::pair<plat::ControlArray<QRadioButton>*, void (FahrtreglerAnt3::*)(int)> richtungen[] = {
        {&Option7, &FahrtreglerAnt3::Option7_Click},
        {&Option8, &FahrtreglerAnt3::Option8_Click},
        {&Option9, &FahrtreglerAnt3::Option9_Click},
        {&Option12, &FahrtreglerAnt3::Option12_Click},
    };
    for (const auto& [gruppe, handler] : richtungen)
        gruppe->connect(&QRadioButton::toggled, this, [this, h = handler](int i, bool an) {
            if (an)
                (this->*h)(i);
        });
    plat::onLostFocus(Text2, [this] { Text2_LostFocus(); });
    plat::onLostFocus(Text5, [this] { Text5_LostFocus(); });
    plat::onLostFocus(Text11, [this] { Text11_LostFocus(); });
    plat::onLostFocus(Text19, [this] { Text19_LostFocus(); });
}

void FahrtreglerAnt3::AnzeigeRemoteSetzen()
{
    const bool e = RemoteBetrieb;
    for (int k = 0; k < 4; ++k) {
        Frame10(k)->setEnabled(e);
        const Kanal c = kanal(k);
        for (const auto& [i, o] : c.richtung->items())
            o->setEnabled(e);
        c.prozent->setEnabled(e);
    }
    for (QWidget* w : {static_cast<QWidget*>(Label33), static_cast<QWidget*>(Label34),
                       static_cast<QWidget*>(Combo6)})
        w->setEnabled(e);
}

void FahrtreglerAnt3::Option6_Click(int Index)
{
    RemoteBetrieb = Index != 0;
    AnzeigeRemoteSetzen();
}

void FahrtreglerAnt3::HScroll1_Change(int Index)
{
    if (Index < 0 || Index > 3)
        return;
    const Kanal c = kanal(Index);
    const int v = c.regler->value();
    *c.wert = short(v);
    int m = 0;
    if (v > 96) {
        m = v - 96;
        *c.zustand = 1;
        plat::setOption((*c.richtung)(2), true);
    } else if (v < 94) {
        m = 94 - v;
        *c.zustand = 2;
        plat::setOption((*c.richtung)(0), true);
    } else {
        *c.zustand = 0;
        plat::setOption((*c.richtung)(1), true);
    }
    c.prozent->setText(QString::number(3 * m));
}

void FahrtreglerAnt3::Richtungsklick(int k, int Index)
{
    QScrollBar* regler = kanal(k).regler;
    const int v = regler->value();
    if (Index == 1) {
        regler->setValue(Neutralwert);
    } else if (Index == 0) {
        if (v > 96)
            regler->setValue(Neutralwert - std::min(v - Neutralwert, 34));
        else if (v >= 94)
            regler->setValue(93);
    } else {
        if (v < 94)
            regler->setValue(Neutralwert + std::min(Neutralwert - v, 34));
        else if (v <= 96)
            regler->setValue(97);
    }
}

void FahrtreglerAnt3::Option7_Click(int Index) { Richtungsklick(0, Index); }
void FahrtreglerAnt3::Option8_Click(int Index) { Richtungsklick(1, Index); }
void FahrtreglerAnt3::Option9_Click(int Index) { Richtungsklick(2, Index); }
void FahrtreglerAnt3::Option12_Click(int Index) { Richtungsklick(3, Index); }

void FahrtreglerAnt3::Prozentfeld(int k)
{
    const Kanal c = kanal(k);
    int m = 0;
    const QString t = c.prozent->text();
    if (!t.isEmpty()) {
        // Text that is no number counts as 0: the channel goes neutral.
        double x = 0;
        if (!plat::parseNumber(t, x))
            x = 0;
        double p = plat::roundHalfEven(x);
        if (p > 0) {
            p = std::min(p, 99.0);
            m = int(plat::roundHalfEven((p + 0.5) / 3.0));
            // A percentage typed while neutral goes to the right/backward side.
            if ((*c.richtung)(1)->isChecked())
                plat::setOption((*c.richtung)(2), true);
            if ((*c.richtung)(2)->isChecked())
                c.regler->setValue(96 + m);
            else if ((*c.richtung)(0)->isChecked())
                c.regler->setValue(94 - m);
        }
    }
    if (m == 0) {
        c.prozent->setText(QStringLiteral("0"));
        plat::setOption((*c.richtung)(1), true);
        c.regler->setValue(Neutralwert);
    }
    *c.wert = short(c.regler->value());
}

void FahrtreglerAnt3::Text2_LostFocus() { Prozentfeld(0); }
void FahrtreglerAnt3::Text5_LostFocus() { Prozentfeld(1); }
void FahrtreglerAnt3::Text11_LostFocus() { Prozentfeld(2); }
void FahrtreglerAnt3::Text19_LostFocus() { Prozentfeld(3); }
