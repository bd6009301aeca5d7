// The link against a simulated device on a pseudo-terminal, through the
// window's real serial control.
#include "support/Anschlussfenster.h"

#include "sim/DeviceSim.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include "support/Bytes.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

namespace {

// A whole record reply: STX letter d1..d9 ETX.
QByteArray satz(char letter, std::initializer_list<int> daten)
{
    return DeviceLink::Datensatz(letter, B(daten));
}

class DeviceLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=7\r\n");
        testPorts().clear();
        testPorts()[7] = sim.slavePath();
        installiereTestPorts();
        fenster = plat::Forms::instance<Anschlussfenster>();
        fenster->Command[2]->click();
        ASSERT_TRUE(fenster->PortOffen);
        sim.leereLog();
    }
    void TearDown() override
    {
        plat::Forms::unload<Anschlussfenster>();
        plat::DoEvents();
        plat::SerialControl::setResolver({});
    }

    // Sends the query for letter and collects the reply with the rule given.
    Austausch frage(char letter, const Annahmeregel& regel, int volleLaenge, int* parserAufrufe = nullptr)
    {
        Schritt s;
        s.anfrage = DeviceLink::Abfrage(letter);
        s.volleLaenge = volleLaenge;
        s.annahme = regel;
        s.parser = [parserAufrufe](const QByteArray&) {
            if (parserAufrufe)
                ++*parserAufrufe;
        };
        return fenster->link.abfrage(s);
    }

    TempFolder ordner;
    DeviceSim sim;
    QPointer<Anschlussfenster> fenster;
};

TEST_F(DeviceLinkTest, QueryFramesHaveTheirExactBytes)
{
    struct Fall {
        QByteArray frame;
        QByteArray erwartet;
        int abfragelaenge;
    };
    const Fall faelle[] = {
        {DeviceLink::Abfrage('P'), B({0x02, 0x3F, 0x50, 0xFF, 0x03}), 5},
        {DeviceLink::Kennlinienpunkt(40), B({0x02, 0x3F, 0x4B, 0x28, 0x03}), 5},
        {DeviceLink::Abfrage('O', 0x00), B({0x02, 0x3F, 0x4F, 0x00, 0x03}), 5},
        {DeviceLink::Abfrage('P', -1), B({0x02, 0x3F, 0x50, 0x03}), 4},
        {DeviceLink::Datensatz('W', B({1, 2, 3, 2, 6, 7, 8, 9, 0xFF})),
         B({0x02, 'W', 1, 2, 3, 2, 6, 7, 8, 9, 0xFF, 0x03}), 5},
    };
    for (const Fall& f : faelle) {
        sim.leereLog();
        sim.setAbfragelaenge(f.abfragelaenge);
        fenster->link.EingangLeeren();
        ASSERT_TRUE(fenster->link.senden(f.frame));
        ASSERT_TRUE(sim.warteAufFrames(1));
        EXPECT_EQ(sim.frames().at(0).bytes, f.erwartet);
    }
}

// Replies that must be collected whole and taken before the deadline,
// however they arrive. A data byte 0x03 makes the buffer look framed; a USB
// converter may then hold the rest back for one or two of its 16 to 32 ms
// bursts, so pauses up to 35 ms after it must not cut the reply.
TEST_F(DeviceLinkTest, RepliesAreCollectedWhole)
{
    const QByteArray ganz = satz('P', {0xFF, 0x21, 0x03, 0x10, 0x03, 0x05, 0x03, 0x01, 0x03});
    struct Fall {
        const char* name;
        DeviceSim::Antwort antwort;
        QByteArray erwartet;
    };
    const Fall faelle[] = {
        {"at once", ganz, ganz},
        {"noise before STX", DeviceSim::Antwort(B({0x55, 0x03, 0xAA}) + ganz), ganz},
        {"in pieces", {{0, ganz.left(3)}, {15, ganz.mid(3, 4)}, {15, ganz.mid(7)}}, ganz},
        // d2 = 0x03 looks like the end of a frame; the rest follows after a pause.
        {"5 ms after data byte 0x03", {{0, ganz.left(5)}, {5, ganz.mid(5)}}, ganz},
        {"30 ms after data byte 0x03", {{0, ganz.left(5)}, {30, ganz.mid(5)}}, ganz},
        {"35 ms after data byte 0x03", {{0, ganz.left(5)}, {35, ganz.mid(5)}}, ganz},
        {"30 ms after every data byte 0x03",
         {{0, ganz.left(5)}, {30, ganz.mid(5, 2)}, {30, ganz.mid(7, 2)}, {30, ganz.mid(9, 2)}, {30, ganz.mid(11)}},
         ganz},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim.setAntwort(DeviceLink::Abfrage('P'), f.antwort);
        QList<QByteArray> gesehen;
        int geparst = 0;
        const Austausch e = frage(
            'P',
            [&](const QByteArray& b) {
                gesehen << b;
                return Laengenregel{12, 'P', Annahme::Behalten, Annahme::Behalten}(b);
            },
            12, &geparst);
        EXPECT_TRUE(e.komplett);
        EXPECT_FALSE(e.abgebrochen);
        EXPECT_EQ(e.puffer, f.erwartet);
        EXPECT_EQ(gesehen, QList<QByteArray>{f.erwartet});
        EXPECT_EQ(geparst, 1);
        EXPECT_FALSE(e.fristAbgelaufen);
    }
}

TEST_F(DeviceLinkTest, ShortFramedReplyIsTakenAfterTheLineStaysQuiet)
{
    const QByteArray kurz = B({0x02, 'W', 0x01, 0x03});
    sim.setAntwort(DeviceLink::Abfrage('W'), kurz);
    int geparst = 0;
    const Austausch e = frage('W', Laengenregel{12, 'W', Annahme::Behalten, Annahme::Ablehnen}, 12, &geparst);
    EXPECT_TRUE(e.komplett);
    EXPECT_EQ(e.puffer, kurz);
    EXPECT_EQ(geparst, 0); // kept, not parsed
    // Taken once the line has stayed quiet, long before the deadline.
    EXPECT_GE(e.dauerMs, DeviceLink::RuheMs);
    EXPECT_FALSE(e.fristAbgelaufen);
}

TEST_F(DeviceLinkTest, RejectedBufferKeepsTheWaitGoing)
{
    // The device pauses long after a data byte 0x03: the short buffer is
    // judged and rejected, and the rest of the reply still makes it whole.
    const QByteArray ganz = satz('P', {0x00, 0x03, 0x00, 0x10, 0x03, 0x05, 0x03, 0x01, 0x03});
    sim.setAntwort(DeviceLink::Abfrage('P'), DeviceSim::Antwort{{0, ganz.left(4)}, {200, ganz.mid(4)}});
    QList<int> laengen;
    int geparst = 0;
    const Austausch e = frage(
        'P',
        [&](const QByteArray& b) {
            laengen << b.size();
            return Laengenregel{12, 'P', Annahme::Ablehnen, Annahme::Behalten}(b);
        },
        12, &geparst);
    EXPECT_TRUE(e.komplett);
    EXPECT_EQ(e.puffer, ganz);
    EXPECT_EQ(laengen, (QList<int>{4, 12}));
    EXPECT_EQ(geparst, 1);
}

TEST_F(DeviceLinkTest, StepsWithAStatusLabelLogTheirReplies)
{
    const QByteArray p = satz('P', {0xFF, 1, 2, 3, 4, 5, 6, 7, 8});
    const QByteArray w = satz('W', {9, 8, 7, 6, 5, 4, 3, 2, 1});
    sim.setAntwort(DeviceLink::Abfrage('P'), p);
    sim.setAntwort(DeviceLink::Abfrage('W'), w);
    Schritt sp{DeviceLink::Abfrage('P'), 12, Laengenregel{12, 'P', Annahme::Ablehnen, Annahme::Behalten}, {},
               QStringLiteral("Motoren: "), true};
    Schritt sw{DeviceLink::Abfrage('W'), 12, Laengenregel{12, 'W'}, {}, QStringLiteral("Waffenkanal: "), false};
    fenster->Label7->setText(QStringLiteral("alt"));
    EXPECT_TRUE(fenster->link.abfrage(sp).komplett);
    EXPECT_TRUE(fenster->link.abfrage(sw).komplett);
    EXPECT_EQ(fenster->Label7->text(),
              QStringLiteral(" - Statusanzeige -    Motoren:    ") + StatusWindow::hexBytes(p)
                  + QStringLiteral(" - Statusanzeige -    Waffenkanal:    ") + StatusWindow::hexBytes(w));
    QList<QByteArray> gesendet;
    for (const auto& f : sim.frames())
        gesendet << f.bytes;
    EXPECT_EQ(gesendet, (QList<QByteArray>{DeviceLink::Abfrage('P'), DeviceLink::Abfrage('W')}));
}

// A reply's status line is laid out while the link waits for the answer to
// the next frame, never between the reply and that frame: after the reply
// of P the view still shows the old text, the device has W's frame before
// the view changes and answers only once it did, and the line of W follows
// when the chain has ended.
TEST_F(DeviceLinkTest, AReplyIsShownWhileTheNextFrameIsAnswered)
{
    const QByteArray p = satz('P', {0xFF, 1, 2, 3, 4, 5, 6, 7, 8});
    const QByteArray w = satz('W', {9, 8, 7, 6, 5, 4, 3, 2, 1});
    sim.setAntwort(DeviceLink::Abfrage('P'), p);
    Statusanzeige* anzeige = fenster->Label7;
    std::atomic<bool> geaendert{false};
    std::atomic<bool> vorDerAntwort{false};
    QObject::connect(anzeige->document(), &QTextDocument::contentsChanged, anzeige, [&] { geaendert = true; });
    sim.setRueckruf([&](const QByteArray& frame) -> std::optional<DeviceSim::Antwort> {
        if (frame != DeviceLink::Abfrage('W'))
            return std::nullopt;
        for (int i = 0; i < 5000 && !geaendert; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        vorDerAntwort = geaendert.load();
        return DeviceSim::Antwort(w);
    });
    anzeige->setText(QStringLiteral("alt"));
    plat::waitMs(Statusanzeige::Malabstand + 20);
    ASSERT_EQ(anzeige->gezeigterText(), QStringLiteral("alt"));
    // The view's pause is over: nothing but the rule above holds the next line back.
    plat::waitMs(Statusanzeige::Malabstand + 20);

    Schritt sp{DeviceLink::Abfrage('P'), 12, Laengenregel{12, 'P'}, {}, QStringLiteral("Motoren: "), true};
    Schritt sw{DeviceLink::Abfrage('W'), 12, Laengenregel{12, 'W'}, {}, QStringLiteral("Waffenkanal: "), false};
    geaendert = false;
    ASSERT_TRUE(fenster->link.abfrage(sp).komplett);
    const QString nachP = anzeige->text();
    EXPECT_NE(nachP, QStringLiteral("alt"));
    EXPECT_EQ(anzeige->gezeigterText(), QStringLiteral("alt"));
    EXPECT_FALSE(geaendert);

    ASSERT_TRUE(fenster->link.abfrage(sw).komplett);
    EXPECT_TRUE(vorDerAntwort);
    EXPECT_EQ(anzeige->gezeigterText(), nachP);
    plat::waitMs(Statusanzeige::Malabstand + 40);
    EXPECT_EQ(anzeige->gezeigterText(), anzeige->text());
    EXPECT_TRUE(anzeige->text().endsWith(StatusWindow::hexBytes(w)));
}

TEST_F(DeviceLinkTest, AcknowledgedRecordAndSendeKommando)
{
    const QByteArray w = satz('W', {1, 2, 3, 4, 5, 6, 7, 8, 9});
    sim.setQuittung('W', DeviceSim::Quittung::Ack);
    const Austausch e = fenster->link.schreiben(w);
    EXPECT_TRUE(e.komplett);
    EXPECT_FALSE(e.fristAbgelaufen);
    ASSERT_TRUE(sim.warteAufFrames(1));
    EXPECT_EQ(sim.frames().at(0).bytes, w);

    sim.setSatzlaenge('A', 6);
    sim.setAntwort(B({0x02, 'A', 'B', 'C', 'D', 0x03}), QByteArray("ok"));
    QString antwort = QStringLiteral("vorher");
    EXPECT_TRUE(fenster->link.SendeKommando(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("CD"), antwort));
    EXPECT_EQ(antwort, QStringLiteral("ok"));
}

// The link waits with one wait for every reply. Across a disconnect and a
// connect (a new port under the same window) it wakes on the new port, and a
// record write after a query wakes on its acknowledgement, not only on a
// reply's ETX: each reply is taken as it comes, none at the deadline.
TEST_F(DeviceLinkTest, RepliesAreTakenAsTheyComeAcrossReconnects)
{
    const QByteArray p = satz('P', {0xFF, 1, 2, 3, 4, 5, 6, 7, 8});
    sim.setAntwort(DeviceLink::Abfrage('P'), p);
    sim.setQuittung('W', DeviceSim::Quittung::Ack);
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        if (runde > 0) {
            fenster->Command[6]->click(); // Disconnect
            ASSERT_FALSE(fenster->PortOffen);
            fenster->Command[2]->click(); // Connect
            ASSERT_TRUE(fenster->PortOffen);
        }
        const Austausch a = frage('P', Laengenregel{12, 'P'}, 12);
        EXPECT_TRUE(a.komplett);
        EXPECT_LT(a.dauerMs, 500);
        const Austausch q = fenster->link.schreiben(satz('W', {1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_TRUE(q.komplett);
        EXPECT_LT(q.dauerMs, 500);
    }
}

// A wait that is cut off: the device goes away, the user disconnects, or the
// window is closed with "Abbruch". The wait ends at once, the step fails,
// and the window lives until the waiting handler has returned.
TEST_F(DeviceLinkTest, ClosedPortOrUnloadedWindowEndsTheWait)
{
    struct Fall {
        const char* name;
        std::function<void(Anschlussfenster&, DeviceSim&)> unterbrechen;
        bool fensterWeg;
    };
    const Fall faelle[] = {
        {"device gone", [](Anschlussfenster&, DeviceSim& s) { s.trennen(); }, false},
        {"Disconnect", [](Anschlussfenster& w, DeviceSim&) { w.Command[6]->click(); }, false},
        {"Abbruch", [](Anschlussfenster& w, DeviceSim&) { w.Command[1]->click(); }, true},
        {"close box", [](Anschlussfenster& w, DeviceSim&) { w.close(); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh silent device on COM7 for every case.
        DeviceSim geraet;
        testPorts()[7] = geraet.slavePath();
        if (!fenster)
            fenster = plat::Forms::instance<Anschlussfenster>();
        if (fenster->PortOffen)
            fenster->Command[6]->click();
        plat::setComboText(fenster->Combo1, QStringLiteral("COM7"));
        fenster->Command[2]->click();
        ASSERT_TRUE(fenster->PortOffen);
        Anschlussfenster* w = fenster.data();
        QTimer::singleShot(100, w, [w, &f, &geraet] { f.unterbrechen(*w, geraet); });
        bool fensterLebte = false;
        Austausch e;
        const QPointer<Anschlussfenster> beobachtet(w);
        w->kette = [&, w] {
            DeviceLink::Kette kette(w->link);
            ASSERT_TRUE(kette);
            const Schritt s{DeviceLink::Abfrage('V'), 0, {}, {}, QString(), false, true};
            e = w->link.abfrage(s);
            fensterLebte = !beobachtet.isNull();
            // Nothing reads or writes the closed port afterwards.
            EXPECT_FALSE(w->link.senden(DeviceLink::Abfrage('D')));
            EXPECT_TRUE(w->link.abfrage(s).abgebrochen);
        };
        w->Command[3]->click();
        EXPECT_TRUE(fensterLebte);
        EXPECT_TRUE(e.abgebrochen);
        EXPECT_FALSE(e.komplett);
        EXPECT_TRUE(e.puffer.isEmpty());
        // It waited until the cut and ended with it, not at the deadline.
        EXPECT_GE(e.dauerMs, 90);
        EXPECT_FALSE(e.fristAbgelaufen);
        EXPECT_EQ(geraet.frames().size(), 1);
        plat::DoEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fenster.isNull(), f.fensterWeg);
        EXPECT_EQ(plat::Forms::isLoaded<Anschlussfenster>(), !f.fensterWeg);
    }
}

TEST_F(DeviceLinkTest, SecondChainOfTheWindowIsRefusedWhileOneWaits)
{
    const QByteArray p = satz('P', {0xFF, 1, 2, 3, 4, 5, 6, 7, 8});
    sim.setAntwort(DeviceLink::Abfrage('P'), DeviceSim::Antwort{{250, p}});
    int laeufe = 0, verweigert = 0;
    Austausch erster;
    fenster->kette = [&] {
        ++laeufe;
        DeviceLink::Kette kette(fenster->link);
        if (!kette) {
            ++verweigert;
            return;
        }
        erster = fenster->link.abfrage(Schritt{DeviceLink::Abfrage('P'), 12, Laengenregel{12, 'P'}, {}, QString()});
    };
    QTimer::singleShot(60, fenster, [this] {
        fenster->Command[3]->click(); // a second upload
        fenster->Command[5]->click(); // another handler
        EXPECT_FALSE(DeviceLink::Kette(fenster->link)) << "a second chain of the window is refused";
        const Austausch e = fenster->link.abfrage(Schritt{DeviceLink::Abfrage('W'), 12, {}, {}, QString()});
        EXPECT_TRUE(e.abgebrochen);
        QString antwort;
        EXPECT_FALSE(fenster->link.SendeKommando(QStringLiteral("A"), QString(), QString(), antwort));
    });
    fenster->Command[3]->click();
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(verweigert, 1);
    EXPECT_EQ(fenster->andereKlicks, 1);
    EXPECT_TRUE(erster.komplett);
    EXPECT_EQ(erster.puffer, p);
    plat::waitMs(80);
    ASSERT_EQ(sim.frames().size(), 1);
    EXPECT_EQ(sim.frames().at(0).bytes, DeviceLink::Abfrage('P'));
}

// Everything that has to run into the one-second deadline, together.
TEST_F(DeviceLinkTest, DeadlineCases)
{
    const QByteArray p = satz('P', {0xFF, 1, 2, 3, 4, 5, 6, 7, 8});
    struct Fall {
        const char* name;
        DeviceSim::Antwort antwort;
        Annahmeregel regel;
    };
    const Fall faelle[] = {
        {"silent", DeviceSim::Antwort(), {}},
        {"no ETX", DeviceSim::Antwort(p.left(11)), {}},
        {"characters without STX", DeviceSim::Antwort(B({0x41, 0x42, 0x03})), {}},
        {"rejected for good", DeviceSim::Antwort(satz('X', {1, 2, 3, 4, 5, 6, 7, 8, 9})),
         Laengenregel{12, 'P', Annahme::Behalten, Annahme::Ablehnen}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.antwort.stuecke.isEmpty())
            sim.entferneAntwort(DeviceLink::Abfrage('P'));
        else
            sim.setAntwort(DeviceLink::Abfrage('P'), f.antwort);
        const Austausch e = frage('P', f.regel, 12);
        EXPECT_FALSE(e.komplett);
        EXPECT_FALSE(e.abgebrochen);
        EXPECT_TRUE(e.fristAbgelaufen);
        EXPECT_GT(e.dauerMs, DeviceLink::AntwortfristMs);
    }

    struct Quittungsfall {
        DeviceSim::Quittung politik;
        bool quittiert;
    };
    const Quittungsfall quittungen[] = {
        {DeviceSim::Quittung::Stille, false},
        {DeviceSim::Quittung::FalschesErstes, false},
        {DeviceSim::Quittung::AckNachRauschen, false},
    };
    for (const Quittungsfall& q : quittungen) {
        SCOPED_TRACE(int(q.politik));
        sim.setQuittung('W', q.politik);
        const Austausch e = fenster->link.schreiben(satz('W', {1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(e.komplett, q.quittiert);
        EXPECT_TRUE(e.fristAbgelaufen);
        EXPECT_GT(e.dauerMs, DeviceLink::AntwortfristMs);
    }
}

// The deadline is strictly more than one second from the start of the wait,
// and the pass after it is the last: a reply inside the second is taken, one
// that comes well after it is not (the wait has ended before it arrives).
TEST_F(DeviceLinkTest, DeadlineIsOneSecondAndTheLastPassEndsTheWait)
{
    const QByteArray p = satz('P', {0xFF, 1, 2, 3, 4, 5, 6, 7, 8});
    struct Fall {
        int nachMs;
        bool genommen;
    };
    // The late reply comes last: it arrives after the wait and is left unread.
    const Fall faelle[] = {{900, true}, {1150, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nachMs);
        sim.setAntwort(DeviceLink::Abfrage('P'), DeviceSim::Antwort{{f.nachMs, p}});
        const Austausch e = frage('P', Laengenregel{12, 'P'}, 12);
        EXPECT_EQ(e.komplett, f.genommen);
        EXPECT_EQ(e.fristAbgelaufen, !f.genommen);
        EXPECT_EQ(e.puffer, f.genommen ? p : QByteArray());
        if (f.genommen)
            EXPECT_LE(e.dauerMs, DeviceLink::AntwortfristMs);
        else
            EXPECT_GT(e.dauerMs, DeviceLink::AntwortfristMs);
    }
}

// The status log may take its time while the wait's pass logs a line. Bytes
// that come in meanwhile must make the wait look again at once instead of
// sleeping until the deadline.
TEST_F(DeviceLinkTest, ReplyArrivingWhileTheStatusLogRepaintsIsTakenAtOnce)
{
    // A short framed start (data byte 0x03) that is rejected, then the rest.
    const QByteArray ganz = satz('P', {0x00, 0x03, 0x00, 0x10, 0x03, 0x05, 0x03, 0x01, 0x03});
    sim.setAntwort(DeviceLink::Abfrage('P'), DeviceSim::Antwort{{0, ganz.left(4)}, {150, ganz.mid(4)}});
    const qint64 vorher = sim.verkehr().gesendet;
    // A log whose line is ready only when the device has sent the whole
    // reply, so the rest arrives while the log repaints.
    StatusWindow log(fenster->Label7, [&] {
        for (int i = 0; i < 3000 && sim.verkehr().gesendet < vorher + ganz.size(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return QStringLiteral("- Statusanzeige -    ");
    });
    fenster->link.setStatusWindow(&log);
    QList<int> laengen;
    const Schritt s{DeviceLink::Abfrage('P'), 12,
                    [&](const QByteArray& b) {
                        laengen << b.size();
                        return Laengenregel{12, 'P', Annahme::Ablehnen, Annahme::Behalten}(b);
                    },
                    {}, QStringLiteral("Motoren: "), true};
    const Austausch e = fenster->link.abfrage(s);
    fenster->link.setStatusWindow(&fenster->status);
    EXPECT_EQ(laengen, (QList<int>{4, 12}));
    EXPECT_TRUE(e.komplett);
    EXPECT_EQ(e.puffer, ganz);
    EXPECT_FALSE(e.fristAbgelaufen);
    EXPECT_TRUE(fenster->Label7->text().endsWith(StatusWindow::hexBytes(ganz)));
}

} // namespace
