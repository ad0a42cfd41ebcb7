// file_error_text.cpp - German texts for the errors of file operations
// (file_error_text.h).
#include "frame/file_error_text.h"

#include <cerrno>
#include <cstring>

namespace {
struct File_Error {
    int error;        // errno value
    const char *text; // what the message says after "...: "
};

// One row per error the position's files meet. EPERM and EACCES both come
// from a file or folder the user may not change.
const File_Error FILE_ERRORS[] = {
    {EACCES, "keine Berechtigung"},
    {EPERM, "keine Berechtigung"},
    {EROFS, "das Laufwerk ist schreibgeschützt"},
    {ENOSPC, "der Datenträger ist voll"},
    {EDQUOT, "das Speicherkontingent ist erschöpft"},
    {ENOENT, "der Ordner ist nicht vorhanden"},
    {ENOTDIR, "der Ordner ist nicht vorhanden"},
    {ENAMETOOLONG, "der Dateiname ist zu lang"},
    {EFBIG, "die Datei ist zu groß"},
    {EISDIR, "an ihrer Stelle steht ein Ordner"},
    {ELOOP, "an ihrer Stelle steht eine Verknüpfung"},
    {EEXIST, "an ihrer Stelle steht keine gewöhnliche Datei"},
    {EIO, "Ein-/Ausgabefehler des Datenträgers"},
    // A file of a run that is not put in place because the run's list
    // could not be written (itools/file_replace_group.h).
    {ECANCELED, "die zugehörige Druckliste wurde nicht geschrieben"},
};
} // namespace

const char *File_Error_Text(int error)
{
    if (error == 0)
        return "unbekannter Fehler";
    for (const File_Error &row : FILE_ERRORS)
        if (row.error == error)
            return row.text;
    return std::strerror(error);
}

const char *File_Read_Error_Text(int error)
{
    return error == ENOENT ? "die Datei ist nicht vorhanden" : File_Error_Text(error);
}
