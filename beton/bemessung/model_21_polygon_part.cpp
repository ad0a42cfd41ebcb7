// model_21_polygon_part.cpp - the polygon part of the member-21 input file:
// its reader with the area check, and its writer (contracts in
// model_21_polygon.h).
#include <algorithm>
#include <iterator>

#include "beton/bemessung/model_21_file.h"
#include "beton/bemessung/model_21_file_internal.h"
#include "beton/bemessung/model_21_polygon.h"
#include "beton/bemessung/model_21_polygon_internal.h"
#include "beton/bemessung/old_file_numbers.h"
#include "didivaze/xziruri_section.h"
#include "didivaze/xziruri_text.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"
#include "platform/log.h"

namespace {

// Logs the entry and returns the failure result, so that the reader can leave in one statement.
int Read_Error(const char *item)
{
    Platform_Logf("read", "Lesefehler in der Eingabedatei: Eintrag %s", item);
    return 1;
}

} // namespace

int Model21_Check_Polygon(FILE *stream, Model21_Section *record)
{
    if (!stream || !record)
        return 1;
    Model21_Section &r = *record;
    int v;
    if (!Old_Read_Int(stream, &v))
        return Read_Error("P1");
    // Stored before the version is judged; Model21_Read_Force_List and Model21_Read later take the
    // format version from here.
    MODEL21_FILE_VERSION = v;
    if (v > MODEL21_NEWEST_VERSION) {
        if (!REFRESH_MODE)
            PrintMessage("%s", "!! ACHTUNG !!\nEingabedatei aktueller als Programmversion");
        return 1;
    }
    Model21_Polygon_Counts counts;
    // Without this, a switch left in the record from before would enter the count check of P2.
    r.width = 0.0; // the area-reinforcement switch follows the section
    if (!Old_Read_Reals(stream, {&r.height, &r.step_height, &r.top_flange_thickness}) ||
        !Model21_Polygon_Counts_Of(r, &counts))
        return Read_Error("P2");
    // The counts must have passed their check by now, since openings bounds the index into the
    // flags.
    for (int i = 0; i <= counts.openings; ++i)
        if (!Old_Read_Int(stream, &r.polygon_flags[i]))
            return Read_Error("P3");
    std::fill(std::begin(r.polygon_flags) + counts.openings + 1, std::end(r.polygon_flags), 0);

    // Model21_Import sets this pointer to null in its working copy first; otherwise the section
    // that the caller's record still owns would be released here.
    Ziruri_Free_Section(r.ziruri);
    r.ziruri = Ziruri_Read_Section(stream);
    if (!r.ziruri)
        return Read_Error("P4");
    if (v >= 97963) {
        if (!Old_Read_Reals(stream, {&r.width}))
            return Read_Error("P5");
    } else {
        // Older files: an area-reinforcement group stands behind the line
        // runs when there is one.
        r.width = Ziruri_Get_Group(r.ziruri, Model21_Area_Group(counts)) ? 1.0 : 0.0;
    }
    // Checked again because the switch now counts as well: 63 groups besides the outline pass at
    // P2, but with the switch 1 they make 65.
    if (!Model21_Polygon_Counts_Of(r, &counts))
        return Read_Error("P5");
    // Its result is not used; the area check below decides the outcome.
    Set_Ziruri_Polygon_Extent(&r);
    return Model21_Check_Polygon_Areas(&r, nullptr);
}

int Model21_Write_Polygon_Part(FILE *stream, const Model21_Section *record)
{
    Model21_Polygon_Counts counts;
    if (!stream || !record || !record->ziruri || !Model21_Polygon_Counts_Of(*record, &counts))
        return 1;
    const Model21_Section &r = *record;
    Model21_Writer w{stream};
    // The newest version is written whatever version was read, which is why the switch follows the
    // section unconditionally.
    w.Int(MODEL21_NEWEST_VERSION);
    w.End();
    w.Real(r.height);
    w.Real(r.step_height);
    w.Real(r.top_flange_thickness);
    w.End();
    for (int i = 0; i <= counts.openings; ++i)
        w.Int(r.polygon_flags[i]);
    w.End();
    // The section goes to the stream past the writer, so the writer's state is tested before it.
    if (!w.ok || !Ziruri_Write_Section(stream, r.ziruri))
        return 1;
    w.Real(r.width);
    w.End();
    return w.Result();
}
