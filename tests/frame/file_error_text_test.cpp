// The reasons of file errors in the program's German messages.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "frame/file_error_text.h"

// Every error the position's files meet reads in German; the system's
// (English) text is never shown for them.
TEST(FileErrorText, ErrorsOfThePositionFilesHaveGermanTexts)
{
    const struct {
        int error;
        const char *text;
    } cases[] = {
        {EPERM, "keine Berechtigung"},
        {EACCES, "keine Berechtigung"},
        {EROFS, "das Laufwerk ist schreibgeschützt"},
        {ENOSPC, "der Datenträger ist voll"},
        {EDQUOT, "das Speicherkontingent ist erschöpft"},
        {ENOENT, "der Ordner ist nicht vorhanden"},
        {ENAMETOOLONG, "der Dateiname ist zu lang"},
        {EFBIG, "die Datei ist zu groß"},
        {EISDIR, "an ihrer Stelle steht ein Ordner"},
        {ELOOP, "an ihrer Stelle steht eine Verknüpfung"},
        {0, "unbekannter Fehler"},
    };
    for (const auto &c : cases) {
        EXPECT_STREQ(File_Error_Text(c.error), c.text) << c.error;
        if (c.error != 0) {
            EXPECT_STRNE(File_Error_Text(c.error), std::strerror(c.error)) << c.error;
        }
    }
}

// An error without a text of its own keeps the system's text.
TEST(FileErrorText, OtherErrorsKeepTheSystemText)
{
    EXPECT_STREQ(File_Error_Text(EPIPE), std::strerror(EPIPE));
}
