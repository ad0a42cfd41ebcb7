// temperature_store.h - hooks that read and write the position's
// temperature-profile store (stem + "_%02d.HOT") beside the input file. The
// store's contents belong to the fire design (stbem/dru_brand_store.h).
#pragma once

// Opens the store for reading; a missing store does nothing. Only a regular
// file is opened (a link is followed; a pipe or a device at the name is not
// waited on): anything else there, or a store that may not be read, is
// reported with its reason (Report_File_Not_Read), and the profiles are
// computed as without a store. Otherwise reads it into the profile store
// and closes it. The file is
// never removed here: a damaged profile is left out of the store and the
// good ones are kept. Result: always 0.
int Read_Temperature_Store();

// Writes the profile store into a new file beside the store, which then
// replaces it by a rename: the old store stays whole when anything fails.
// A store that already holds the new bytes is not touched and no new file
// is made, so it is done (0) also on a disk that takes nothing more. An empty
// profile store removes the file. A store name that is a symbolic link, a
// folder or no regular file is refused (errno ELOOP, EISDIR, EEXIST) and
// stays as it is. While a group of the run's files is open
// (itools/file_replace_group.h) the new store, or the removal, is staged
// there under TEMPERATURE_STORE_SUBJECT instead of made at once. Result: 0
// done (or nothing to do, or staged), 1 when the new store could not be
// made, written or renamed (errno the reason; the old store stays). While
// staging (below) the result is always 0.
int Write_Temperature_Store();

// The store's name in a report of a file not written: "Die Temperaturdatei".
extern const char TEMPERATURE_STORE_SUBJECT[];

// Removes the store file. Result: 0 removed, non-zero when the removal
// failed or the name cannot be built.
int Remove_Temperature_Store();

// Staged writing, for the replacing write of the input file: between
// Temperature_Store_Begin_Staging and Temperature_Store_Commit or
// Temperature_Store_Discard, Write_Temperature_Store leaves the store as it
// is and writes the new one into a file beside it. The commit then replaces
// the store by the new one (or removes it when the profile store is empty,
// and leaves it when the new one could not be opened or written); the
// discard removes the new one and leaves the store untouched. So a store is
// replaced only together with the input file it belongs to.
void Temperature_Store_Begin_Staging();

// Ends the staging as described above. Result 0, or 1 when the new store
// could not be renamed over the old one (the old one is then removed, since
// it no longer belongs to the new input file) or could not be made or
// written (a link or folder at its name, a full disk: the old one stays);
// either is named as "Die Temperaturdatei konnte nicht geschrieben werden:
// <reason>" (frame/write_report.h).
int Temperature_Store_Commit();

// Ends the staging without touching the store; the new one is removed.
void Temperature_Store_Discard();
