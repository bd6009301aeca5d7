/*
 * Fills the shared edition values from build-time constants and checks the expert password against
 * a stored hash. It also holds two text helpers. SetzeEdition must run before anything reads
 * IniDatei, Programmtitel or PasswortHash, because these stay empty until it does.
 */
#include "app/core/Grund.h"

#include "BuildConfig.h"

#include <QCryptographicHash>

namespace Grund {

QString EditionKonstante = QStringLiteral(ZUL_BUILD_EDITION);
QString DemoZugangsnummer = QStringLiteral(ZUL_BUILD_DEMO_ZUGANGSNUMMER);

void SetzeEdition()
{
    Edition = EditionKonstante;
    // Any value other than this exact name gives the second set of values, with an empty
    // PasswortHash, so PruefePasswort then rejects every text.
    if (EditionKonstante == QLatin1String("Tavren")) {
        Programmtitel = QStringLiteral("Tavren_Kontroller_Serie V1.16");
        Produktname = QStringLiteral("Tavren_Kontroller_Serie");
        Adresszeile = QString::fromUtf8(TAVREN_BUILD_ADRESSZEILE);
        WebseiteStandard = QString::fromUtf8(TAVREN_BUILD_WEBSEITE);
        IniDatei = QStringLiteral("Tavren_Kontroller_Serie.Ini");
        DemoIniDatei = QStringLiteral("Tavren_Kontroller_Serie_Demo.Ini");
        // The configured hash is trimmed and lower-cased so that it can match the lower-case hex
        // from toHex.
        PasswortHash = QString::fromLatin1(ZUL_BUILD_PASSWORT_SHA256).trimmed().toLower();
    } else {
        Programmtitel = QStringLiteral("ZUL-KES-Tools V1.16");
        Produktname = QStringLiteral("ZUL-KES-Tools");
        Adresszeile = QString::fromUtf8(ZUL_BUILD_ADRESSZEILE);
        WebseiteStandard = QString::fromUtf8(ZUL_BUILD_WEBSEITE);
        IniDatei = QStringLiteral("ZUL_KES_Tools.Ini");
        DemoIniDatei = QStringLiteral("ZUL_KES_Tools_Demo.Ini");
        PasswortHash.clear();
    }
}

bool PruefePasswort(const QString& text)
{
    if (PasswortHash.isEmpty())
        return false;
    const QByteArray h = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(h) == PasswortHash;
}

} // namespace Grund

QString SchneideNullAb(const QString& text)
{
    const int i = text.indexOf(QChar(0));
    return i < 0 ? text : text.left(i);
}

void EntferneZeichen(QString& text, const QString& zeichen)
{
    if (zeichen.isEmpty())
        return;
    QString out;
    out.reserve(text.size());
    // Only the first character of zeichen counts. For example, zeichen "ab" removes every 'a' and
    // leaves every 'b'.
    for (const QChar c : text)
        if (c != zeichen.at(0))
            out += c;
    text = out;
}
