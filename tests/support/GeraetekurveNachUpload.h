#pragma once
// The first-generation speed controller windows ask the device curve after
// the display and draw nothing then: the points read show at the next curve
// drawing (a curve file read). A window connected to its simulated device,
// with the check each of them runs, in the values state and in the factory
// state (every record's first byte 0x00).
#include "devices/pages/Kennlinie.h"
#include "platform/Controls.h"
#include "sim/Geraetemodell.h"
#include "support/AmGeraetVerbunden.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QLineF>
#include <QList>
#include <QVector>
#include <gtest/gtest.h>

#include <string>

template <class Fenster, class Sim>
class GeraetekurveNachUpload : public AmGeraetVerbunden<Fenster, Sim>, public ::testing::WithParamInterface<bool> {
protected:
    // The segments a curve of 40 points gives, point i at x 25 i.
    static QVector<QLineF> strecken(const QList<int>& punkte)
    {
        QVector<QLineF> l;
        for (int i = 1; i < punkte.size(); ++i)
            l << QLineF(kennlinie::X(i), kennlinie::Y(punkte[i - 1]), kennlinie::X(i + 1), kennlinie::Y(punkte[i]));
        return l;
    }
    static QVector<QLineF> linien(const plat::PictureBox* bild)
    {
        QVector<QLineF> l;
        for (const auto& s : bild->segments())
            l << s.line;
        return l;
    }

    // The first upload reads all 40 points and leaves Picture2 empty; a curve
    // file read then draws the file curve and the device's points. A device
    // curve of two points or fewer is cleared at the next drawing.
    void ersterUploadZeichnetErstMitDerKurvendatei(bool werkszustand)
    {
        Fenster* w = this->w;
        if (werkszustand) {
            const Familie f = this->modell().familie();
            for (const auto& [buchstabe, daten] : f.saetze)
                this->modell().setSatz(buchstabe, QByteArray(1, '\0') + daten.mid(1));
        }

        w->Command3->click();

        ASSERT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        ASSERT_EQ(w->IstAnzahl, 40);
        EXPECT_EQ(w->Auslieferzustand, werkszustand);
        EXPECT_TRUE(w->Picture2->segments().isEmpty());

        QList<int> geraet, datei;
        for (int n = 1; n <= 40; ++n) {
            geraet << this->modell().kurvenpunkt(n);
            datei << 250 - 5 * n;
        }
        this->kurvenfile(datei);
        EXPECT_EQ(linien(w->Picture1), strecken(datei));
        EXPECT_EQ(linien(w->Picture2), strecken(geraet));

        // The device no longer holds a curve worth drawing: nothing stays.
        w->IstAnzahl = 2;
        this->kurvenfile(datei);
        EXPECT_EQ(linien(w->Picture1), strecken(datei));
        EXPECT_TRUE(w->Picture2->segments().isEmpty());
    }
};

inline std::string werkszustandName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Werkszustand" : "Werte";
}
