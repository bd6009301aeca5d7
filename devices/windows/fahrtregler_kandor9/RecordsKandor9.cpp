/*
 * Builds the Kandor9 record table by reusing the antweight controller 3 layouts and adding two of
 * its own. Z takes the shared weapon-times-2 fields and appends the servo travel time. F carries
 * the two downhill brake values followed by seven fixed bytes. Each layout, and the table itself,
 * is built once on first call and kept as a function-local static, so every caller gets the same
 * object.
 */
#include "devices/windows/fahrtregler_kandor9/RecordsKandor9.h"

namespace recordsKandor9 {

const char* const Firmwarekennung = "ZUL-FIRMEX61";

const std::vector<const char*>& StufenAb()
{
    static const std::vector<const char*> ab = {"20190208", "20200301"};
    return ab;
}

namespace {

using P = ParameterAnt3;

Layout makeZ()
{
    Layout l;
    l.letter = 'Z';
    // Starts from a copy of the shared field list, so appending here leaves the antweight
    // controller's Z layout unchanged.
    l.fields = recordsAnt3::Waffenzeiten2Felder();
    l.fields.push_back(rec::plain(QStringLiteral("ServoVerfahrzeit"), &P::ServoVerfahrzeit));
    return l;
}

Layout makeF()
{
    Layout l;
    l.letter = 'F';
    // The loop below adds seven fixed fields, Feature3 to Feature9, each sending its own number as
    // the byte value, so F ends with the bytes 3 to 9 after the two brake values.
    l.fields = {rec::plain(QStringLiteral("BergabBremseGeschw"), &P::BergabBremseGeschw),
                rec::plain(QStringLiteral("BergabBremseIntensitaet"), &P::BergabBremseIntensitaet)};
    // Fixed bytes 03 .. 09.
    for (int i = 3; i <= 9; ++i)
        l.fields.push_back(rec::fixed<P>(QStringLiteral("Feature%1").arg(i), (unsigned char)i));
    return l;
}

} // namespace

const Layout& Waffenzeiten2Telegramm()
{
    static const Layout l = makeZ();
    return l;
}

const Layout& FeatureTelegramm()
{
    static const Layout l = makeF();
    return l;
}

const rec::Satztabelle<ParameterAnt3>& Saetze()
{
    using namespace recordsAnt3;
    // The list order is the download order; 2 is the reply byte at which parsing starts.
    static const rec::Satztabelle<ParameterAnt3> t(
        {&MotorTelegramm(), &WaffenTelegramm(), &WaffenzeitenTelegramm(), &recordsKandor9::Waffenzeiten2Telegramm(),
         &SpannungsTelegramm(), &KreuzmischerTelegramm(), &recordsKandor9::FeatureTelegramm()},
        2);
    return t;
}

} // namespace recordsKandor9
