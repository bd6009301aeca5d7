// The live status query of the 4_7 window end to end: "Aktualisieren" on the
// window's own port, the simulated controller answering "?R".
#include "AmGeraet4_7.h"
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "devices/chassis/StatusWindow.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_7/Sim4_7.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QByteArray hexStatus(const char* h)
{
    return QByteArray::fromHex(h);
}

QByteArray rahmen(const QByteArray& innen)
{
    return QByteArray(1, '\x02') + innen + QByteArray(1, '\x03');
}

// "12.9" with the locale's decimal separator.
QString dezimal(const char* text)
{
    return QString::fromLatin1(text).replace(QLatin1Char('.'), plat::decimalSeparator());
}

class Status4_7 : public AmGeraet4_7 {
protected:
    void SetUp() override
    {
        AmGeraet4_7::SetUp();
        w->Command2->click();
        ASSERT_TRUE(w->PortOffen);
        scripted().clear();
        geraet.sim().leereLog();
    }

    QStringList werte() const
    {
        QStringList l;
        for (int i = 0; i < 4; ++i)
            l << w->Label20(i)->text();
        for (int i = 0; i < 3; ++i)
            l << w->Label45(i)->text();
        l << w->Label61(0)->text() << w->Label61(1)->text();
        return l;
    }

};

// ---- Accepted replies ----------------------------------------------------------

struct Antwortfall {
    const char* name;
    int stufe;       // the window's firmware level
    bool auslieferung; // Check2 ticked
    const char* daten; // bytes between "R" and ETX
    QStringList werte; // receivers 1..4, motors 1..3, channel 3 values
    const char* volt;
    const char* einheit;
    bool trenner; // Label63 visible
};

class StatusAntwort : public Status4_7, public ::testing::WithParamInterface<Antwortfall> {};

TEST_P(StatusAntwort, ZeigtJedenWertInSeinemFormat)
{
    const Antwortfall& f = GetParam();
    w->FirmwareStufe = short(f.stufe);
    w->Check2->setChecked(f.auslieferung);
    const QByteArray antwort = rahmen(QByteArray("R") + hexStatus(f.daten));
    geraet.setStatus(hexStatus(f.daten));

    w->Command10->click();

    ASSERT_EQ(geraet.sim().frames().size(), 1);
    EXPECT_EQ(geraet.sim().frames().at(0).bytes, hexStatus("023f52ff03"));
    EXPECT_EQ(werte(), f.werte);
    EXPECT_EQ(w->Label26->text(), dezimal(f.volt));
    EXPECT_EQ(w->Label27->text(), QString::fromLatin1(f.einheit));
    EXPECT_EQ(w->Label63->isVisibleTo(w->Frame7), f.trenner);
    EXPECT_EQ(w->Akkurohwert, 100);
    EXPECT_FLOAT_EQ(w->Akkuspannung, 100 * 0.12854f);
    EXPECT_TRUE(w->Command10->isEnabled());
    EXPECT_TRUE(scripted().texts().isEmpty());
    // The status window shows just this reply.
    EXPECT_EQ(w->Label7->text(), QStringLiteral(" ") + w->Meldung(0)
                                     + StatusWindow::teileBeschriftung(QString::fromUtf8("Eingangskanäle/Motoren"))
                                     + QStringLiteral("   ") + StatusWindow::hexBytes(antwort));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StatusAntwort,
    ::testing::Values(
        // Level 1: 16 characters suffice; channel 3 stays empty, "/" hidden.
        Antwortfall{"Stufe1", 1, false, "5e0000" "800180" "3c02ff" "000000" "64",
                    {"0", "100", "-100", "-276", "0", "50", "-100", "", ""}, "12.9", "V", false},
        // Level 2: the channel-3 values unscaled; factory state in brackets.
        Antwortfall{"Stufe2Auslieferung", 2, true, "ff0000" "5e0100" "5e0200" "5e0000" "64" "11c8",
                    {"474", "0", "0", "0", "0", "0", "0", "17", "200"}, "(12.9", "V)", true},
        // A longer reply at level 1 is read the same way.
        Antwortfall{"Stufe1Lang", 1, false, "5d02ff" "5f0101" "5e0203" "5e0000" "64" "0102",
                    {"-3", "3", "0", "0", "-100", "0", "-1", "", ""}, "12.9", "V", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A data byte 0x03 at the end of a part of the reply is no end of it: the
// reply is collected further and taken whole.
TEST_F(Status4_7, DatenbyteDreiAmEndeEinesTeilsBeendetNichts)
{
    w->FirmwareStufe = 2;
    const QByteArray daten = hexStatus("5e0000" "5e0103" "5e0000" "5e0000" "64" "0102");
    const QByteArray ganz = rahmen(QByteArray("R") + daten);
    geraet.sim().setAntwort(Sim4_7::abfrage('R'),
                            DeviceSim::Antwort{{0, ganz.left(8)}, {150, ganz.mid(8)}});

    w->Command10->click();

    EXPECT_EQ(w->Label45(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Label61(1)->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->Label7->text().endsWith(StatusWindow::hexBytes(ganz)));
}

TEST_F(Status4_7, KnopfIstWaehrendDerAbfrageGesperrt)
{
    geraet.sim().setLatenzMs(200);
    bool waehrenddessen = true;
    QTimer::singleShot(80, w, [&] { waehrenddessen = w->Command10->isEnabled(); });

    w->Command10->click();

    EXPECT_FALSE(waehrenddessen);
    EXPECT_TRUE(w->Command10->isEnabled());
    EXPECT_EQ(w->Label20(1)->text(), QStringLiteral("100"));
}

TEST_F(Status4_7, GeschlossenerPortAendertNichts)
{
    w->Label20(0)->setText(QStringLiteral("7"));
    w->Command6->click(); // Disconnect
    w->Command10->setEnabled(true);

    w->Command10_Click();

    EXPECT_EQ(w->Label20(0)->text(), QStringLiteral("7"));
    plat::waitMs(50);
    EXPECT_TRUE(geraet.sim().frames().isEmpty());
}

// ---- Replies that are not taken (each waits out the second) -------------------

struct Ablehnfall {
    const char* name;
    int stufe;
    const char* antwort; // the whole frame
};

class StatusAbgelehnt : public Status4_7, public ::testing::WithParamInterface<Ablehnfall> {};

TEST_P(StatusAbgelehnt, FuelltKeinLabelUndLaesstDieSpannungStehen)
{
    const Ablehnfall& f = GetParam();
    w->FirmwareStufe = short(f.stufe);
    w->Label26->setText(QStringLiteral("11.1"));
    w->Label20(0)->setText(QStringLiteral("5"));
    w->Label61(0)->setText(QStringLiteral("5"));
    geraet.sim().setAntwort(Sim4_7::abfrage('R'), hexStatus(f.antwort));

    QElapsedTimer t;
    t.start();
    w->Command10->click();

    EXPECT_GE(t.elapsed(), 1000);
    EXPECT_EQ(werte(), QStringList(9, QString()));
    EXPECT_EQ(w->Label26->text(), QStringLiteral("11.1"));
    EXPECT_TRUE(w->Command10->isEnabled());
    EXPECT_TRUE(scripted().texts().isEmpty());
    // The rejected frame is still shown in the status window.
    EXPECT_TRUE(w->Label7->text().endsWith(StatusWindow::hexBytes(hexStatus(f.antwort))));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StatusAbgelehnt,
    ::testing::Values(
        // Level 2 needs both channel-3 bytes: a level-1 reply is too short.
        Ablehnfall{"Stufe2OhneKanal3", 2, "02" "52" "5e0000800180" "3c02ff000000" "64" "03"},
        Ablehnfall{"FuenfzehnZeichen", 1, "02" "52" "5e0000800180" "3c02ff000000" "03"},
        Ablehnfall{"AndererBuchstabe", 1, "02" "50" "5e0000800180" "3c02ff000000" "64" "03"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
