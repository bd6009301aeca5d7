/*
 * Settings window that edits the browser program, the service web page and whether support files
 * come from the web, storing them in the INI section PFADE. The constructor lays out design
 * values, and Form_Load replaces them with stored ones. The change handlers copy usable box
 * contents straight into the shared Grund values and enable Übernehmen. Übernehmen writes the
 * accepted values to the INI file and then unloads the window. Abbruch unloads without writing,
 * but shared values already changed by typing keep their new contents. The Test button starts the
 * browser on a fixed support picture.
 */
#include "app/main/Einstellungen.h"

#include "BuildConfig.h"
#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "app/core/System.h"
#include "platform/Files.h"
#include "platform/Twips.h"

namespace {

#ifdef Q_OS_WIN
const char* const kBrowserBeispiel = "C:\\Programme\\Mozilla Firefox\\firefox.exe";
#else
const char* const kBrowserBeispiel = "/usr/bin/xdg-open";
#endif

const QString kPfade = QStringLiteral("PFADE");

// True when text names a browser program that can be stored.
bool istProgramm(const QString& text)
{
    // A placeholder is never accepted, even if a file with that name existed.
    return text != Einstellungen::BrowserPlatzhalter && plat::fileExists(text);
}

} // namespace

const QString Einstellungen::BrowserPlatzhalter =
    QStringLiteral("< Bitte gültigen Aufruf für Web-Browser eintragen >");
const QString Einstellungen::WebseitePlatzhalter =
    QStringLiteral("< Bitte gültigen Aufruf für Abruf der Webdaten eintragen >");

Einstellungen::Einstellungen()
{
    setObjectName(QStringLiteral("Einstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen / Programmpfadinfo"));
    setFont(plat::uiFont());
    plat::sizeTw(this, 8400, 4560);

    // The example fills the browser box and its hint line at first; Form_Load overwrites the box
    // when the INI file holds a browser.
    const QString browser = QString::fromLatin1(kBrowserBeispiel);
    const QString herstellerSeite = QString::fromUtf8(ZUL_BUILD_WEBSEITE);

    auto* l10 = new QLabel(QStringLiteral("Aufruf Webbrowser:"), this);
    plat::placeTw(l10, 240, 240, 2000, 285);
    auto* t10 = new QLineEdit(browser, this);
    plat::placeTw(t10, 2280, 200, 5880, 315);
    auto* l20 = new QLabel(QStringLiteral("z.B. \"") + browser + QStringLiteral("\""), this);
    plat::placeTw(l20, 2280, 560, 5880, 285);

    auto* l11 = new QLabel(QStringLiteral("URL-Serviceseite:"), this);
    plat::placeTw(l11, 240, 1080, 2000, 285);
    auto* t11 = new QLineEdit(herstellerSeite, this);
    plat::placeTw(t11, 2280, 1040, 5880, 315);
    auto* l21 = new QLabel(QStringLiteral("z.B. ") + herstellerSeite, this);
    plat::placeTw(l21, 2280, 1400, 5880, 285);

    Label1.add(0, l10);
    Label1.add(1, l11);
    Text1.add(0, t10);
    Text1.add(1, t11);
    Label2.add(0, l20);
    Label2.add(1, l21);

    Label3 = new QLabel(QStringLiteral("Aktueller Programmpfad:"), this);
    plat::placeTw(Label3, 240, 1920, 2000, 285);
    Label4 = new QLabel(QStringLiteral("<Akt. Programmpfad>"), this);
    plat::placeTw(Label4, 2280, 1920, 5880, 285);

    Check1 = new QCheckBox(QStringLiteral("Hilfe-/Supportdateien nur vom lokalen Verzeichnis aufrufen"), this);
    Check1->setChecked(true);
    plat::placeTw(Check1, 240, 2520, 7080, 315);
    auto* test = new QPushButton(QStringLiteral("Test"), this);
    plat::placeTw(test, 7380, 2480, 780, 375);
    Command3.add(0, test);

    Command1 = new QPushButton(QStringLiteral("Übernehmen"), this);
    plat::placeTw(Command1, 4920, 3720, 1500, 495);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Abbruch"), this);
    plat::placeTw(Command2, 6660, 3720, 1500, 495);

    // Connected after the design values are in place: from here on every change
    // of a box or of the tick runs its handler, also when the program makes it.
    Text1.connect(&QLineEdit::textChanged, this, [this](int i, const QString&) { Text1_Change(i); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool) { Check1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Command3.connect(&QPushButton::clicked, this, [this](int i, bool) { Command3_Click(i); });
}

void Einstellungen::Form_Load()
{
    using namespace Grund;
    QString w;

    // A missing key shows a message and leaves the box and Browserpfad unchanged. A stored path
    // that no longer exists puts the placeholder in the box and disables Übernehmen until a usable
    // value is typed.
    if (LeseIniWert(kPfade, QStringLiteral("BROWSER"), w) && !w.isEmpty()) {
        if (plat::fileExists(w)) {
            Browserpfad = w;
            Text1(0)->setText(w);
        } else {
            Browserpfad.clear();
            Text1(0)->setText(BrowserPlatzhalter);
            Command1->setEnabled(false);
        }
    }

    // An empty WEBPAGE is read successfully but cannot be used, so it gets the placeholder; this
    // key is tested only for emptiness.
    if (LeseIniWert(kPfade, QStringLiteral("WEBPAGE"), w)) {
        if (!w.isEmpty()) {
            Webseite = w;
            Text1(1)->setText(w);
        } else {
            Webseite.clear();
            Text1(1)->setText(WebseitePlatzhalter);
            Command1->setEnabled(false);
        }
    }

    // Only the exact text TRUE turns web mode on; any other stored value means local files. When
    // TRUE unticks the box, the toggled signal runs Check1_Click, which enables Übernehmen again
    // even if a placeholder had disabled it.
    if (!LeseIniWert(kPfade, QStringLiteral("AKTIV_WEB"), w)) {
        WebAktiv = false;
    } else if (w == QLatin1String("TRUE")) {
        WebAktiv = true;
        Check1->setChecked(false);
    } else {
        WebAktiv = false;
        Check1->setChecked(true);
    }

    // The hint shows the edition's default page, not the build example set in the constructor.
    Label2(1)->setText(QStringLiteral("z.B. ") + WebseiteStandard);
    Label4->setText(Programmpfad);
    Check1->setText(QStringLiteral("Hilfe-/Supportdateien nur vom lokalen Verzeichnis aufrufen (") + Programmpfad
                    + QStringLiteral("Support_DE)"));
}

// Unusable text leaves the shared value and the button state alone. Usable text becomes the shared
// value at once, before Übernehmen is pressed.
void Einstellungen::Text1_Change(int index)
{
    const QString text = Text1(index)->text();
    if (index == 0) {
        if (istProgramm(text)) {
            Grund::Browserpfad = text;
            Command1->setEnabled(true);
        }
    } else if (index == 1) {
        if (!text.isEmpty() && text != WebseitePlatzhalter) {
            Grund::Webseite = text;
            Command1->setEnabled(true);
        }
    }
}

void Einstellungen::Check1_Click()
{
    Command1->setEnabled(true);
}

void Einstellungen::Command1_Click()
{
    using namespace Grund;
    // Only a browser that is there now is stored: a path that is unavailable
    // for the moment (an unmounted drive) keeps its entry in the INI file.
    const QString browser = Text1(0)->text();
    if (!browser.isEmpty() && istProgramm(browser)) {
        Browserpfad = browser;
        SchreibeIniWert(kPfade, QStringLiteral("BROWSER"), Browserpfad);
    }
    const QString seite = Text1(1)->text();
    // The page is stored as typed; only empty text and the placeholder are refused.
    if (!seite.isEmpty() && seite != WebseitePlatzhalter) {
        Webseite = seite;
        SchreibeIniWert(kPfade, QStringLiteral("WEBPAGE"), Webseite);
    }
    // The tick means local files, so it is stored inverted as AKTIV_WEB.
    if (Check1->isChecked()) {
        WebAktiv = false;
        SchreibeIniWert(kPfade, QStringLiteral("AKTIV_WEB"), QStringLiteral("FALSE"));
    } else {
        WebAktiv = true;
        SchreibeIniWert(kPfade, QStringLiteral("AKTIV_WEB"), QStringLiteral("TRUE"));
    }
    Unload();
}

void Einstellungen::Command2_Click()
{
    Unload();
}

// Only index 0 exists. The local test needs the support folder and Support.jpg in it. The web test
// appends /Support_DE/Support.jpg to the text of the page box.
void Einstellungen::Command3_Click(int index)
{
    if (index != 0)
        return;
    const QString browser = Text1(0)->text();
    if (!plat::fileExists(browser)) {
        ZeigeMeldung(QStringLiteral(" Das File für den Aufruf des Webbrowsers existiert nicht. Bitte zuerst bei "
                                    "den Einstellungen einen gültigen Pfad für den Aufruf des Webbrowsers "
                                    "hinterlegen."));
        return;
    }
    if (Check1->isChecked()) {
        const QString ordner = SupportOrdner();
        if (!plat::folderExists(ordner)) {
            ZeigeMeldung(QStringLiteral("Das Verzeichnis für die lokalen Support-Files (") + ordner
                         + QStringLiteral(") existiert nicht. Bitte manuell anlegen."));
            return;
        }
        const QString datei = ordner + QStringLiteral("/Support.jpg");
        if (!plat::fileExists(datei)) {
            ZeigeMeldung(QStringLiteral("Das zu testende Support-File (") + datei + QStringLiteral(") existiert nicht."));
            return;
        }
        StarteBrowser(Grund::Browserpfad, plat::fileUrl(datei));
    } else {
        // The page text is taken from the box as it stands, whether or not it was stored.
        StarteBrowser(browser, Text1(1)->text() + QStringLiteral("/Support_DE/Support.jpg"));
    }
}
