// Port search, choice, Connect, Disconnect and Abbruch of a device window,
// with port numbers mapped to pseudo-terminals.
#include "support/Anschlussfenster.h"

#include "sim/DeviceSim.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include "app/core/Disk.h"
#include "platform/Clock.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// The message expected when Connect finds no usable port text.
const QString KeinPort =
    QStringLiteral("Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.");
// The message expected when the named port cannot be opened.
const QString OeffnenFehler = QStringLiteral("Fehler beim Öffnen der Schnittstelle");

class PortPanelTest : public ::testing::Test {
protected:
    // Each test starts from the same point. A temporary program folder holds the INI file, the
    // test port map is emptied, and both global port numbers are zeroed. The next window's
    // connection settings are also reset to the defaults.
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        testPorts().clear();
        installiereTestPorts();
        Grund::ComPortFahrtregler = 0;
        Grund::ComPortPowerswitch = 0;
        naechsteAnschlussart() = Anschlussart{};
    }
    // Unloads the window and processes posted events and deferred deletes, so the window object is
    // gone before the next test loads a fresh one. Then the serial port resolver is reset.
    void TearDown() override
    {
        naechsteAnschlussart() = Anschlussart{};
        plat::Forms::unload<Anschlussfenster>();
        plat::DoEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SerialControl::setResolver({});
    }
    // Simulated devices on the given port numbers.
    void geraete(std::initializer_list<int> nummern)
    {
        for (int n : nummern) {
            sims[n] = std::make_unique<DeviceSim>();
            testPorts()[n] = sims[n]->slavePath();
        }
    }
    // Replaces the INI file with a COMPORT section holding exactly the given line.
    void ini(const QByteArray& comport)
    {
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\n" + comport + "\r\n");
    }
    // Reads a key of the COMPORT section. The result is empty when the key is missing, which the
    // cases compare as "".
    QString gespeichert(const QString& schluessel = QStringLiteral("FAHRTREGLER"))
    {
        QString w;
        LeseIniWertStill(QStringLiteral("COMPORT"), schluessel, w);
        return w;
    }
    Anschlussfenster* laden() { return plat::Forms::instance<Anschlussfenster>(); }
    // Types the text key by key into the combo's line edit, so it arrives as user input rather
    // than as a set value.
    void tippen(Anschlussfenster* w, const QString& text)
    {
        w->Combo1->lineEdit()->clear();
        QTest::keyClicks(w->Combo1->lineEdit(), text);
    }
    // Which buttons are enabled: Combo1, Command1 .. Command10.
    static QString zustand(Anschlussfenster* w)
    {
        QString s = w->Combo1->isEnabled() ? QStringLiteral("C") : QStringLiteral("-");
        // Commands 5 and 7 are skipped, and 10 is written as '0', so each button has one
        // character. For example, "C12---8--" means the combo, Command1, Command2 and Command8 are
        // enabled.
        for (int i = 1; i <= 10; ++i)
            if (i != 5 && i != 7)
                s += w->Command[i]->isEnabled() ? QString::number(i % 10) : QStringLiteral("-");
        return s;
    }

    TempFolder ordner;
    std::map<int, std::unique_ptr<DeviceSim>> sims;
};

TEST_F(PortPanelTest, SearchFillsTheListAndPreselectsTheStoredPort)
{
    struct Fall {
        const char* name;
        std::initializer_list<int> vorhanden;
        QByteArray eintrag;    // the COMPORT line of the INI file
        int belegt;            // a port held by another opener (0: none)
        QStringList liste;
        QString text;
        QString nachher;       // stored value after the search
        int meldungen;         // messages shown by the search
    };
    // A port held by another opener drops out of the list. Port 15 is not listed, yet a stored 15
    // is still shown as the text, and COM1 is listed even with no devices. A missing or empty key
    // gives COM2, stores "2" and shows one message. "abc" also gives COM2 and "2", but with no
    // message.
    const Fall faelle[] = {
        {"no port at all", {}, "FAHRTREGLER=5", 0, {"COM1"}, "", "5", 0},
        {"stored port present", {3, 5, 12}, "FAHRTREGLER=5", 0, {"COM1", "COM3", "COM5", "COM12"}, "COM5", "5", 0},
        {"stored port held elsewhere", {3, 5}, "FAHRTREGLER=5", 5, {"COM1", "COM3"}, "", "5", 0},
        {"stored port above 12", {15}, "FAHRTREGLER=15", 0, {"COM1"}, "COM15", "15", 0},
        {"key missing", {2}, "ANDERES=1", 0, {"COM1", "COM2"}, "COM2", "2", 1},
        {"key empty", {}, "FAHRTREGLER=", 0, {"COM1"}, "COM2", "2", 1},
        {"not a number", {2}, "FAHRTREGLER=abc", 0, {"COM1", "COM2"}, "COM2", "2", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sims.clear();
        testPorts().clear();
        geraete(f.vorhanden);
        ini(f.eintrag);
        // A second serial control holding the port open makes it busy during the search. It is
        // released when the loop iteration ends.
        plat::SerialControl andere;
        if (f.belegt) {
            andere.setCommPort(f.belegt);
            ASSERT_TRUE(andere.setPortOpen(true));
        }
        scripted().clear();
        Anschlussfenster* w = laden();
        EXPECT_EQ(w->listItems(), f.liste);
        EXPECT_EQ(w->Combo1->currentText(), f.text);
        // A text may be shown, but no list entry is ever current after the search.
        EXPECT_EQ(w->Combo1->currentIndex() >= 0, false);
        EXPECT_EQ(gespeichert(), f.nachher);
        EXPECT_EQ(scripted().texts().size(), f.meldungen);
        EXPECT_EQ(Grund::ComPortFahrtregler, 0); // the search never chooses a port
        EXPECT_FALSE(w->MSComm1->portOpen());
        // When no port text was preselected, Connect shows only the no-port message and stays
        // disconnected.
        if (f.text.isEmpty()) {
            scripted().clear();
            w->Command[2]->click();
            EXPECT_EQ(scripted().texts(), QStringList{KeinPort});
            EXPECT_FALSE(w->PortOffen);
        }
        // Unloading, then running the deferred deletes, makes the next laden build a new window
        // and search again.
        w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PortPanelTest, TypedPortNamesConnectToTheirPort)
{
    geraete({7, 15});
    ini("FAHRTREGLER=7");
    struct Fall {
        QString text;
        int port; // 0: the open fails
    };
    // A port of 0 marks a failed open and -1 marks an empty text. COMX and COM9 both try to open
    // and fail. The empty text gets the no-port message instead.
    const Fall faelle[] = {{"COM15", 15}, {"COM7", 7}, {"7", 7}, {"COMX", 0}, {"COM9", 0}, {"", -1}};
    Anschlussfenster* w = laden();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        scripted().clear();
        tippen(w, f.text);
        // The button state is captured before the click, so a failed Connect can be shown to leave
        // every button as it was.
        const QString vorher = zustand(w);
        w->Command[2]->click();
        if (f.port > 0) {
            EXPECT_TRUE(w->PortOffen);
            EXPECT_TRUE(scripted().texts().isEmpty());
            EXPECT_EQ(Grund::ComPortFahrtregler, f.port);
            EXPECT_EQ(w->MSComm1->settings(), QStringLiteral("9600,n,8,1"));
            // The bytes reach the device on that port.
            sims[f.port]->leereLog();
            ASSERT_TRUE(w->link.senden(DeviceLink::Abfrage('V')));
            ASSERT_TRUE(sims[f.port]->warteAufFrames(1));
            EXPECT_EQ(sims[f.port]->frames().at(0).bytes, DeviceLink::Abfrage('V'));
            // A second Connect while connected does nothing.
            w->panel.Command2_Click();
            EXPECT_TRUE(scripted().texts().isEmpty());
            // Disconnect ends each successful case, so the next case starts disconnected. Under
            // the default policy it stores the port.
            w->Command[6]->click();
            EXPECT_EQ(gespeichert(), QString::number(f.port));
        } else {
            EXPECT_FALSE(w->PortOffen);
            EXPECT_EQ(scripted().texts(), QStringList{f.port == 0 ? OeffnenFehler : KeinPort});
            EXPECT_EQ(zustand(w), vorher);
        }
    }
    // The last successful case was "7", and its Disconnect left "7" stored.
    EXPECT_EQ(gespeichert(), QStringLiteral("7")); // Connect itself never stores
}

TEST_F(PortPanelTest, ButtonStatesPickingAndDisconnect)
{
    geraete({3, 10});
    ini("FAHRTREGLER=3");
    Anschlussfenster* w = laden();
    // Disconnected: combo, Abbruch, Connect and Command8 are enabled. Connected: Command1, 3, 6, 9
    // and 10 are enabled.
    const QString getrennt = QStringLiteral("C12---8--");
    const QString verbunden = QStringLiteral("-1-3-6-90");
    EXPECT_EQ(zustand(w), getrennt);

    // Picking COM10 stores it at once.
    const int i = w->Combo1->findText(QStringLiteral("COM10"));
    ASSERT_GE(i, 0);
    // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand to act
    // as a user's pick.
    w->Combo1->setCurrentIndex(i);
    emit w->Combo1->activated(i);
    EXPECT_EQ(Grund::ComPortFahrtregler, 10);
    EXPECT_EQ(gespeichert(), QStringLiteral("10"));

    w->Command[2]->click();
    ASSERT_TRUE(w->PortOffen);
    EXPECT_EQ(zustand(w), verbunden);
    // Command4 is enabled by hand. The disconnected state checked below shows that Disconnect
    // turns it off again.
    w->Command[4]->setEnabled(true); // as a successful upload leaves it
    // The INI file and the global are reset to other values. The checks after Disconnect therefore
    // show that Disconnect itself wrote 10 to both.
    ini("FAHRTREGLER=3");
    Grund::ComPortFahrtregler = 0;
    w->Command[6]->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_FALSE(w->MSComm1->portOpen());
    EXPECT_EQ(zustand(w), getrennt);
    EXPECT_EQ(Grund::ComPortFahrtregler, 10);
    EXPECT_EQ(gespeichert(), QStringLiteral("10"));

    // The port is free again.
    plat::SerialControl andere;
    andere.setCommPort(10);
    EXPECT_TRUE(andere.setPortOpen(true));
}

TEST_F(PortPanelTest, AbbruchWhileConnectedClosesPortAndWindow)
{
    geraete({4});
    ini("FAHRTREGLER=4");
    // QPointer becomes null once the window object is deleted, which is checked after the deferred
    // delete runs.
    QPointer<Anschlussfenster> w = laden();
    w->Command[2]->click();
    ASSERT_TRUE(w->PortOffen);
    w->Command[1]->click();
    EXPECT_FALSE(plat::Forms::isLoaded<Anschlussfenster>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    plat::SerialControl andere;
    andere.setCommPort(4);
    // Port 4 can be opened elsewhere, so Abbruch released it. It is closed again right away so the
    // reopened window can use it.
    EXPECT_TRUE(andere.setPortOpen(true)); // released
    andere.setPortOpen(false);

    // Opened again: disconnected, after a fresh search.
    Anschlussfenster* neu = laden();
    EXPECT_FALSE(neu->PortOffen);
    EXPECT_EQ(neu->listItems(), (QStringList{"COM1", "COM4"}));
    EXPECT_EQ(neu->Combo1->currentText(), QStringLiteral("COM4"));
    EXPECT_EQ(zustand(neu), QStringLiteral("C12---8--"));

    // Closing the window while connected also frees the port.
    neu->Command[2]->click();
    ASSERT_TRUE(neu->PortOffen);
    // Closing the window while connected leaves port 4 free for the other opener.
    neu->close();
    EXPECT_TRUE(andere.setPortOpen(true));
}

// A typed number is the port of that number; names keep the rule of the
// last one or two characters.
TEST(Portnummer, FromThePortName)
{
    // Text of digits, blanks trimmed, gives the whole number: "123" gives 123 and "03" gives 3.
    // Other names go by the last one or two characters: "COM123" gives 23 and "1 2" gives 2. No
    // number comes from "", "COMX" or "COM1X".
    const std::pair<QString, std::optional<int>> faelle[] = {
        {"COM1", 1},   {"COM12", 12},       {"COM7", 7},           {"7", 7},
        {"12", 12},    {" 12 ", 12},        {"123", 123},          {"03", 3},
        {"COM15", 15}, {"COM123", 23},      {"COM03", 3},          {"", std::nullopt},
        {"COMX", std::nullopt},             {"COM1X", std::nullopt}, {"1 2", 2},
    };
    for (const auto& [name, nummer] : faelle)
        EXPECT_EQ(PortPanel::Portnummer(name), nummer) << name.toStdString();
}

// Typed port names through the program's own port table (the INI section
// "SCHNITTSTELLEN"): a typed "12" opens port 12, not port 2.
TEST_F(PortPanelTest, TypedNumbersOpenThatPortThroughThePortTable)
{
    // The SCHNITTSTELLEN section maps each COMn name to a simulator's pseudo-terminal. The test
    // port map stays empty here, so ports resolve only through this table.
    QByteArray tabelle = "[COMPORT]\r\nFAHRTREGLER=7\r\n[SCHNITTSTELLEN]\r\n";
    for (int n : {2, 7, 12, 15}) {
        sims[n] = std::make_unique<DeviceSim>();
        tabelle += "COM" + QByteArray::number(n) + "=" + sims[n]->slavePath().toUtf8() + "\r\n";
    }
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), tabelle);
    // Reads the table from the file just written, so it must come after the write.
    InstalliereSchnittstellen();
    struct Fall {
        QString text;
        int port; // 0: the no-port message
    };
    const Fall faelle[] = {{"12", 12}, {"COM12", 12}, {"7", 7}, {"COM7", 7}, {"COM15", 15}, {"2", 2}, {"", 0}};
    Anschlussfenster* w = laden();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        scripted().clear();
        tippen(w, f.text);
        w->Command[2]->click();
        if (f.port == 0) {
            EXPECT_EQ(scripted().texts(), QStringList{KeinPort});
            EXPECT_FALSE(w->PortOffen);
            continue;
        }
        ASSERT_TRUE(w->PortOffen);
        EXPECT_TRUE(scripted().texts().isEmpty());
        EXPECT_EQ(Grund::ComPortFahrtregler, f.port);
        // Every simulator's log is cleared. The check after Disconnect can then show that no other
        // simulator, such as port 2 for a typed "12", got the frame.
        for (auto& [n, sim] : sims)
            sim->leereLog();
        ASSERT_TRUE(w->link.senden(DeviceLink::Abfrage('V')));
        ASSERT_TRUE(sims[f.port]->warteAufFrames(1, 5000));
        EXPECT_EQ(sims[f.port]->frames().at(0).bytes, DeviceLink::Abfrage('V'));
        w->Command[6]->click();
        EXPECT_EQ(gespeichert(), QString::number(f.port)); // Disconnect stores the same port
        for (auto& [n, sim] : sims) {
            if (n != f.port) {
                EXPECT_TRUE(sim->frames().isEmpty()) << "port " << n;
            }
        }
    }
}

// When the port number is stored: on a list choice and Disconnect (the speed
// controllers), or only by "Abbruch" (a window with a key of its own); a
// further key written by "Abbruch"; never the 0 of "no port tried yet" over a
// stored port.
TEST_F(PortPanelTest, StoragePolicies)
{
    using Sp = PortPanel::Politik::Speichern;
    struct Schritt {
        const char* tat;    // "wahl COMn", "tippe text", "connect", "disconnect", "abbruch"
        const char* wert;   // the window's key afterwards ("": missing)
        const char* zusatz; // the further key "ZWEITGERAET" afterwards
        int comPort;        // the window's port number afterwards
    };
    struct Fall {
        const char* name;
        Sp speichern;
        bool zusatzSchluessel;
        QByteArray ini;
        std::vector<Schritt> schritte;
    };
    // With choice-and-Disconnect, a list choice stores the port and sets it, and Disconnect stores
    // the port that Connect set. With only-Abbruch, the number is set only by Connect, even a
    // failed one such as COM9, and stored only by Abbruch. With no attempt, 0 never replaces the
    // stored 12 or the further key.
    const Fall faelle[] = {
        {"choice and Disconnect store", Sp::BeiAuswahlUndTrennen, false, "GERAET=12",
         {{"wahl COM5", "5", "", 5},
          {"tippe 3", "5", "", 5},
          {"connect", "5", "", 3},
          {"disconnect", "3", "", 3},
          {"abbruch", "3", "", 3}}},
        {"only Abbruch stores", Sp::NurBeiAbbruch, false, "GERAET=12",
         {{"wahl COM5", "12", "", 0},
          {"tippe 3", "12", "", 0},
          {"connect", "12", "", 3},
          {"disconnect", "12", "", 3},
          {"disconnect", "12", "", 3},
          {"abbruch", "3", "", 3}}},
        {"Abbruch also writes a further key", Sp::BeiAuswahlUndTrennen, true, "GERAET=12",
         {{"wahl COM5", "5", "", 5}, {"connect", "5", "", 5}, {"abbruch", "5", "5", 5}}},
        {"a failed attempt is stored by Abbruch", Sp::NurBeiAbbruch, false, "GERAET=12",
         {{"tippe COM9", "12", "", 0}, {"connect", "12", "", 9}, {"abbruch", "9", "", 9}}},
        {"no attempt: the stored port stays", Sp::NurBeiAbbruch, false, "GERAET=12",
         {{"abbruch", "12", "", 0}}},
        {"no attempt: the further key stays", Sp::BeiAuswahlUndTrennen, true, "GERAET=12\r\nZWEITGERAET=4",
         {{"abbruch", "12", "4", 0}}},
    };
    // Only 3 and 5 have devices, so connecting to COM9 fails and shows the open error.
    geraete({3, 5});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The connection kind points at this global, so it is zeroed before each case.
        Grund::ComPortPowerswitch = 0;
        ini(f.ini);
        Anschlussart art;
        art.comPort = &Grund::ComPortPowerswitch;
        art.schluessel = QStringLiteral("GERAET");
        art.politik.speichern = f.speichern;
        if (f.zusatzSchluessel)
            art.politik.abbruchSchluessel = QStringLiteral("ZWEITGERAET");
        // These settings take effect on the next window load: their own key GERAET, the global
        // port number and the chosen policy.
        naechsteAnschlussart() = art;
        scripted().clear();
        QPointer<Anschlussfenster> w = laden();
        for (const Schritt& s : f.schritte) {
            const QString tat = QString::fromLatin1(s.tat);
            SCOPED_TRACE(s.tat);
            if (tat.startsWith(QLatin1String("wahl "))) {
                const int i = w->Combo1->findText(tat.mid(5));
                ASSERT_GE(i, 0);
                w->Combo1->setCurrentIndex(i);
                emit w->Combo1->activated(i);
            } else if (tat.startsWith(QLatin1String("tippe "))) {
                tippen(w, tat.mid(6));
            } else if (tat == QLatin1String("connect")) {
                w->Command[2]->click();
            } else if (tat == QLatin1String("disconnect")) {
                w->Command[6]->click();
                EXPECT_FALSE(w->PortOffen);
            } else if (tat == QLatin1String("abbruch")) {
                w->Command[1]->click();
                EXPECT_FALSE(plat::Forms::isLoaded<Anschlussfenster>());
            }
            EXPECT_EQ(gespeichert(QStringLiteral("GERAET")), QString::fromLatin1(s.wert));
            EXPECT_EQ(gespeichert(QStringLiteral("ZWEITGERAET")), QString::fromLatin1(s.zusatz));
            EXPECT_EQ(Grund::ComPortPowerswitch, s.comPort);
        }
        // Only the failed connect to the missing port 9 shows a message.
        EXPECT_EQ(scripted().texts().size(), QString::fromLatin1(f.name).contains(QLatin1String("failed")) ? 1 : 0);
        EXPECT_EQ(gespeichert(), QString()); // the speed controllers' key is never touched
        // Cases that end in Abbruch have already unloaded the window, so Unload runs only if it is
        // still loaded.
        if (w && plat::Forms::isLoaded<Anschlussfenster>())
            w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The port is free again.
        plat::SerialControl andere;
        andere.setCommPort(3);
        EXPECT_TRUE(andere.setPortOpen(true));
    }
}

// A stored value that names no port: taken as a missing key (the default
// port shown and stored), or the list text left empty.
TEST_F(PortPanelTest, StoredValueWithoutANumber)
{
    using On = PortPanel::Politik::OhneNummer;
    struct Fall {
        const char* name;
        On ohneNummer;
        QByteArray eintrag;
        QString text;
        QString nachher;
        int meldungen;
    };
    // WieFehlend treats "abc" and "5x" like a missing key, but without the message: COM2 is shown
    // and "2" is stored. TextLeer leaves the text empty and the stored value as it was, and so
    // does "0". A missing or empty key still gives COM2 and one message.
    const Fall faelle[] = {
        {"as missing: not a number", On::WieFehlend, "FAHRTREGLER=abc", "COM2", "2", 0},
        {"as missing: letters after digits", On::WieFehlend, "FAHRTREGLER=5x", "COM2", "2", 0},
        {"left empty: not a number", On::TextLeer, "FAHRTREGLER=abc", "", "abc", 0},
        {"left empty: letters after digits", On::TextLeer, "FAHRTREGLER=5x", "", "5x", 0},
        {"left empty: a stored port", On::TextLeer, "FAHRTREGLER=5", "COM5", "5", 0},
        {"left empty: port 0 opens nothing", On::TextLeer, "FAHRTREGLER=0", "", "0", 0},
        {"left empty: a missing key still gives the default", On::TextLeer, "ANDERES=1", "COM2", "2", 1},
        {"left empty: an empty key still gives the default", On::TextLeer, "FAHRTREGLER=", "COM2", "2", 1},
    };
    geraete({2, 5});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ini(f.eintrag);
        // Only the policy for values without a number changes. The rest of the connection settings
        // keep the defaults from SetUp.
        naechsteAnschlussart().politik.ohneNummer = f.ohneNummer;
        scripted().clear();
        Anschlussfenster* w = laden();
        EXPECT_EQ(w->Combo1->currentText(), f.text);
        EXPECT_EQ(gespeichert(), f.nachher);
        EXPECT_EQ(scripted().texts().size(), f.meldungen);
        if (f.text.isEmpty()) {
            scripted().clear();
            w->Command[2]->click();
            EXPECT_EQ(scripted().texts(), QStringList{KeinPort});
        }
        w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window whose close button stays enabled after Disconnect and whose
// download button needs a new upload after every Connect.
TEST_F(PortPanelTest, ButtonsLeftEnabledAndDisabledByConnect)
{
    geraete({3});
    ini("FAHRTREGLER=3");
    naechsteAnschlussart().politik.speichern = PortPanel::Politik::Speichern::NurBeiAbbruch;
    // A custom button set for this window. It lists what is enabled while disconnected, what is
    // enabled while connected, what is turned off by Disconnect and by Connect, and what stays
    // enabled after Disconnect.
    naechsteAnschlussart().steuerung = [](Anschlussfenster& f) {
        PortPanel::Steuerung st;
        st.Combo1 = f.Combo1;
        st.getrenntAktiv = {f.Combo1, f.Command[2]};
        st.verbundenAktiv = {f.Command[3]};
        st.beimTrennenAus = {f.Command[4]};
        st.beimVerbindenAus = {f.Command[4]};
        st.bleibtNachTrennen = {f.Command[6]};
        return st;
    };
    Anschlussfenster* w = laden();
    // Combo1, Command1 .. Command10 without 5 and 7; Command8 and up are not switched here.
    EXPECT_EQ(zustand(w), QStringLiteral("C12---890"));
    // Command4 is enabled before Connect, so the connected state shows that Connect turns it off.
    w->Command[4]->setEnabled(true); // as a download button left from before
    w->Command[2]->click();
    ASSERT_TRUE(w->PortOffen);
    EXPECT_EQ(zustand(w), QStringLiteral("-1-3-6890"));
    // Command4 is enabled again, as an upload would leave it. The disconnected state then shows
    // that Disconnect turns it off while Command6 stays enabled.
    w->Command[4]->setEnabled(true); // a complete upload
    w->Command[6]->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_EQ(zustand(w), QStringLiteral("C12--6890"));
    // The close button still enabled does nothing now.
    w->Command[6]->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_EQ(zustand(w), QStringLiteral("C12--6890"));
    // Under only-Abbruch with no Abbruch, nothing was stored, so the INI's "3" is unchanged.
    EXPECT_EQ(gespeichert(), QStringLiteral("3"));
}

} // namespace
