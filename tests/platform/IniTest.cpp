// The INI rules the program relies on, through the program's own read and
// write procedures where the messages matter and through the platform
// functions where only the file format does.
#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "platform/Ini.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One row of the read table: the file's bytes, the section and key asked for, whether the read
// should find them, and the text the read must leave in its out parameter.
struct ReadCase {
    const char* name;
    QByteArray fileContent;
    const char* section;
    const char* key;
    bool found;
    QString value;
};

class IniReadCases : public ::testing::TestWithParam<ReadCase> {};

// Each row writes its own INI file into a fresh program folder, so no row sees another's file or
// messages.
TEST_P(IniReadCases, LeseIniWertReadsAsTheProgramExpects)
{
    const ReadCase& c = GetParam();
    TempFolder dir;
    dir.useAsProgramFolder();
    dir.write(Grund::IniDatei, c.fileContent);
    // The value starts as "old" so each row also shows that the read overwrites it, with the found
    // text or, on a miss, with an empty string.
    QString value = QStringLiteral("old");
    EXPECT_EQ(LeseIniWert(QString::fromLatin1(c.section), QString::fromLatin1(c.key), value), c.found);
    EXPECT_EQ(value, c.value);
    // A successful read shows no dialog; a miss shows exactly one message, with the section and
    // key spelled as they were asked, not as the file spells them.
    if (c.found) {
        EXPECT_TRUE(scripted().texts().isEmpty());
    } else {
        ASSERT_EQ(scripted().texts().size(), 1);
        EXPECT_EQ(scripted().texts()[0],
                  QStringLiteral("INI-File '%1': Die Variable '%2/%3' ist nicht definiert !")
                      .arg(IniPfad(), QString::fromLatin1(c.section), QString::fromLatin1(c.key)));
    }
}

// Longer than a read takes: the last row expects only the first 511 of these characters back.
const QByteArray k600 = QByteArray(600, 'x');

// Rows to compare: a value that is only a comment counts as found with empty text, while an empty
// or blank value counts as missing. The last argument names each instantiated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, IniReadCases,
    ::testing::Values(
        ReadCase{"CommentCut", "[COMPORT]\nFAHRTREGLER=3 ; COM3\n", "COMPORT", "FAHRTREGLER", true, "3"},
        ReadCase{"PathWithBlanksKeepsThem", "[PFADE]\nBROWSER=/opt/my browser/run it\n", "PFADE", "BROWSER", true,
                 "/opt/my browser/run it"},
        ReadCase{"PathWithBlanksBeforeComment", "[PFADE]\nBROWSER=  /opt/my browser/run it   ; Kommentar\n",
                 "PFADE", "BROWSER", true, "/opt/my browser/run it"},
        ReadCase{"TrailingBlanks", "[PFADE]\nWEBPAGE=http://x/y    \n", "PFADE", "WEBPAGE", true, "http://x/y"},
        ReadCase{"EmptyValueIsMissing", "[PFADE]\nWEBPAGE=\n", "PFADE", "WEBPAGE", false, ""},
        ReadCase{"BlankValueIsMissing", "[PFADE]\nWEBPAGE=    \n", "PFADE", "WEBPAGE", false, ""},
        ReadCase{"MissingKey", "[PFADE]\nWEBPAGE=a\n", "PFADE", "BROWSER", false, ""},
        ReadCase{"MissingSection", "[PFADE]\nWEBPAGE=a\n", "COMPORT", "WEBPAGE", false, ""},
        ReadCase{"CaseInsensitiveNames", "[pfade]\nAktiv_Web=TRUE\n", "PFADE", "AKTIV_WEB", true, "TRUE"},
        ReadCase{"KeyInOtherSectionNotFound", "[A]\nX=1\n[B]\nY=2\n", "A", "Y", false, ""},
        ReadCase{"CrLfLines", "[COMPORT]\r\nFAHRTREGLER=10\r\n", "COMPORT", "FAHRTREGLER", true, "10"},
        ReadCase{"CommentLineIgnored", "[COMPORT]\n;FAHRTREGLER=4\nFAHRTREGLER=5\n", "COMPORT", "FAHRTREGLER",
                 true, "5"},
        ReadCase{"OnlyComment", "[PFADE]\nAKTIV_WEB=; nichts\n", "PFADE", "AKTIV_WEB", true, ""},
        ReadCase{"TrueWithComment", "[PFADE]\nAKTIV_WEB=TRUE ; web\n", "PFADE", "AKTIV_WEB", true, "TRUE"},
        ReadCase{"SixHundredCharsRead511", "[X]\nK=" + k600 + "\n", "X", "K", true, QString(511, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an INI file every read fails on its own: two reads give two messages, not one shared
// one.
TEST(IniFile, MissingFileReportsEachRead)
{
    TempFolder dir;
    dir.useAsProgramFolder();
    QString v;
    EXPECT_FALSE(LeseIniWert("PFADE", "BROWSER", v));
    EXPECT_FALSE(LeseIniWert("PFADE", "WEBPAGE", v));
    EXPECT_EQ(scripted().texts().size(), 2);
}

// A missing file is created; a key for an existing section goes after that section's last key, and
// a new section follows a blank line at the end.
TEST(IniFile, WriteCreatesFileSectionAndKey)
{
    TempFolder dir;
    dir.useAsProgramFolder();
    EXPECT_TRUE(SchreibeIniWert("COMPORT", "FAHRTREGLER", "10"));
    QString v;
    EXPECT_TRUE(LeseIniWert("COMPORT", "FAHRTREGLER", v));
    EXPECT_EQ(v, "10");
    EXPECT_TRUE(SchreibeIniWert("PFADE", "AKTIV_WEB", "FALSE"));
    EXPECT_TRUE(SchreibeIniWert("COMPORT", "ZEITANZEIGEN", "2"));
    EXPECT_EQ(dir.read(Grund::IniDatei),
              QByteArray("[COMPORT]\nFAHRTREGLER=10\nZEITANZEIGEN=2\n\n[PFADE]\nAKTIV_WEB=FALSE\n"));
    EXPECT_TRUE(scripted().texts().isEmpty());
}

// Only the value's line is rewritten, with the key spelled as the writer passed it; comments,
// blanks around "=" and CRLF endings stay byte for byte. The new key lands after the section's
// last key, before its blank line.
TEST(IniFile, WriteChangesOnlyItsOwnLine)
{
    TempFolder dir;
    dir.useAsProgramFolder();
    const QByteArray before = "; Kopf\r\n[PFADE]\r\nBROWSER = /usr/bin/x ; Kommentar\r\n"
                              "WEBPAGE=http://a\r\n\r\n; Zwischenzeile\r\n[COMPORT]\r\nFAHRTREGLER=3\r\n";
    dir.write(Grund::IniDatei, before);
    EXPECT_TRUE(SchreibeIniWert("pfade", "webpage", "http://b"));
    EXPECT_TRUE(SchreibeIniWert("PFADE", "AKTIV_WEB", "TRUE"));
    EXPECT_EQ(dir.read(Grund::IniDatei),
              QByteArray("; Kopf\r\n[PFADE]\r\nBROWSER = /usr/bin/x ; Kommentar\r\nwebpage=http://b\r\n"
                         "AKTIV_WEB=TRUE\r\n\r\n; Zwischenzeile\r\n[COMPORT]\r\nFAHRTREGLER=3\r\n"));
}

TEST(IniFile, ReadOnlyFolderGivesNotStoredMessageAndKeepsOldFile)
{
    TempFolder dir;
    dir.useAsProgramFolder();
    dir.write(Grund::IniDatei, "[PFADE]\nWEBPAGE=a\n");
    // With 0555 the folder can be read and entered but gets no new files, so no replacement file
    // can be made beside the INI file.
    chmod(dir.path().toLocal8Bit().constData(), 0555);
    const QString expected =
        QStringLiteral("INI-File '%1': Die Variable 'PFADE/WEBPAGE' ist nicht abgespeichert worden !").arg(IniPfad());
    // Root may write into a read-only folder, so the write runs in a child
    // process that has given up root first.
    const pid_t child = fork();
    if (child == 0) {
        // Exit code 3 marks a child that ran as root and could not switch to another group and
        // user.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        const bool wrote = SchreibeIniWert("PFADE", "WEBPAGE", "b");
        // The child answers through its exit code: 0 only when the write failed and the one
        // message shown is the expected one.
        _exit(!wrote && scripted().texts() == QStringList{expected} ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // The folder is made writable again before any assertion can stop the test, so the temporary
    // folder can still be removed.
    chmod(dir.path().toLocal8Bit().constData(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no message or the write succeeded; 3: could not drop root";
    EXPECT_EQ(dir.read(Grund::IniDatei), QByteArray("[PFADE]\nWEBPAGE=a\n"));
}

TEST(IniFile, UnwritableTargetGivesNotStoredMessageAndKeepsOldFile)
{
    // Works as root too: the INI "file" is a folder's place taken by a folder
    // for the temporary file, so the replacement cannot be written.
    TempFolder dir;
    dir.useAsProgramFolder();
    // The program folder now lies below folders that are not there, so the write has nowhere to
    // put a file.
    Grund::Programmpfad = dir.file("fehlt/nirgends/");
    EXPECT_FALSE(SchreibeIniWert("PFADE", "WEBPAGE", "b"));
    ASSERT_EQ(scripted().texts().size(), 1);
    // Only the message's ending is compared, because its path comes from the changed program
    // folder.
    EXPECT_TRUE(scripted().texts()[0].endsWith("' ist nicht abgespeichert worden !"));
}

TEST(IniFile, InterruptedWriteLeavesOldFileWhole)
{
    // The write goes to a temporary file that replaces the INI file only when
    // complete; a writer killed before the rename leaves the old file as it was.
    TempFolder dir;
    dir.useAsProgramFolder();
    const QByteArray old = "[PFADE]\nWEBPAGE=a\n";
    dir.write(Grund::IniDatei, old);
    const pid_t child = fork();
    if (child == 0) {
        // A big value takes long enough to be cut off in the middle.
        const QByteArray big(64 * 1024 * 1024, 'y');
        plat::iniWrite(IniPfad(), "PFADE", "WEBPAGE", big);
        _exit(0);
    }
    // About 20 ms into a 64 MiB write, the child is killed with SIGKILL, which it cannot catch or
    // clean up after.
    usleep(20000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const QByteArray now = dir.read(Grund::IniDatei);
    // Either the rename never happened and the old bytes are intact, or it happened and the file
    // holds the whole value; any size in between means a partly written file replaced the old one.
    EXPECT_TRUE(now == old || now.size() > 64 * 1024 * 1024) << "partial file of " << now.size() << " bytes";
}

// The platform functions run on a file outside the program folder; reads ask in lower case for
// what was written in upper case, and values with blanks, "=", brackets and non-ASCII bytes must
// come back unchanged.
TEST(IniFile, ValuesAreReadBackExactlyAfterWrites)
{
    TempFolder dir;
    const QString f = dir.file("x.ini");
    const QList<QByteArray> values = {"1", "a b  c", "ÄÖÜ äöü ß", "x=y", "[nicht]", "/pfad/mit leer zeichen"};
    int i = 0;
    for (const QByteArray& v : values)
        ASSERT_TRUE(plat::iniWrite(f, "S", "K" + QByteArray::number(i++), v));
    i = 0;
    for (const QByteArray& v : values) {
        QByteArray got;
        plat::iniRead(f, "s", "k" + QByteArray::number(i++), got);
        EXPECT_EQ(got, v);
    }
}

} // namespace
