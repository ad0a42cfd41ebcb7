// page_field_ranges.h - which value of the input file each number field of the
// register pages writes, so that a page never takes a value that the input
// file's reader would refuse.
//
// A page field that writes a value of the input file names that value's row
// of the range table (beton_ec2/querschnitt/input_field_rules.h) right after
// it is added: the field then takes only the row's range, narrowed to what
// the calculation takes (Page_Field_Range), and a value typed outside is
// refused at the field with a message that says the range
// (View_Area_Set_Field_Range). A field that shows the value in another unit
// passes the factor from the stored to the shown value. The same table gives
// the label under which a page shows the value, for the messages that name a
// refused value of the file.
#pragma once

#include "beton_ec2/input_token_reader.h"
#include "toolkit/view_area.h"

// Gives the number field added last to view area `area` the page range of
// `row` (Page_Field_Range; a row of codes, set by lists, is written by no number field), in the shown unit
// (stored value times `shown_per_stored`, which must be positive), and
// records it for the page being drawn. A row without a label (no page
// writes it) is a fault of the page: the field is recorded all the same.
void Page_Field_Row(int area, const char *row, double shown_per_stored = 1.0);

// As Page_Field_Row, within low .. high (stored unit) where a page keeps
// less in one of its states (the effective length of a column in fire per
// method): the range taken is the overlap with the row's page range.
void Page_Field_Row_Within(int area, const char *row, double low, double high, double shown_per_stored = 1.0);

// A range that depends on other values of the page: the function that gives
// it (low and high in the stored unit, within the row's page range) and its
// argument.
struct Page_Field_Within {
    View_Area_Range_Fct fct = nullptr;
    const void *user = nullptr;
};

// As Page_Field_Row, narrowed by `within` (a null function narrows
// nothing): from the page's state as it is drawn, and again before each
// edit of the field, since an earlier edit in the same chain of edits may
// have changed a value the range depends on (View_Area_Set_Field_Range_Fct).
void Page_Field_Row_Depending(int area, const char *row, Page_Field_Within within);

// An end of such a range at the step 10^-decimals that the field shows: a
// lower end rounded up, an upper end rounded down, so that the value shown
// at the end is taken and lies within what the calculation takes (an end
// on the step within 1e-9 steps stays). The result is the double nearest to
// the decimal value, as a value typed there reads.
double Page_Step_Up(double value, int decimals);
double Page_Step_Down(double value, int decimals);

// The range a page field of `row` takes, in the stored unit: what the
// calculation takes where that is narrower than the reader's row (a
// strength above 0, a fire moisture of 0 to 3 %, the range a field's own
// rule keeps), else the reader's row. Always inside the reader's row. The
// values the reader holds to the design's range where the design uses them
// take that one range (beton_ec2/querschnitt/used_value_ranges.h); the
// dimensions of the section, whose range holds only where the section type
// has them, take the reader's row here and the design's range at the page
// that shows them (page 1 for a standard section; a polygon's substitute
// section takes 0 as its outline's extents).
Input_Range Page_Field_Range(const char *row);

// The label of a row as the page shows it, with its page: "Anfangsfeuchte
// (Beton), Seite 8"; also for the rows a page sets by a check box, a radio
// item or a list, and for those that follow other fields or a page's
// table (the code of the partial factors, the counts of the point lists).
// Null for a name that is no field of the model (the layout's constants).
const char *Page_Field_Label(const char *row);

// The reader's last refusal in German for a box (Input_Refusal_Message),
// its field named by the label a page shows it under where it has one:
// "Zeile 11, Wert 1 (relative Luftfeuchte, Seiten 1 und 3): 5.000000 liegt
// nicht zwischen 20 und 100". "" when nothing was refused.
void Input_Refusal_Message_Labelled(char *buffer, size_t size);

// What the page being drawn recorded: one entry per ranged number field.
struct Page_Field_Record {
    int area;
    const double *value; // the field's bound double
    const char *row;
    double low, high;    // the range in the shown unit
    double shown_per_stored;
};
int Page_Field_Record_Count();
const Page_Field_Record *Page_Field_Records();

// The rows that number fields write, in table order; null after the last.
const char *Page_Field_Labelled_Row(int i);

// The rows that check boxes, radio items and lists set; null after the last.
const char *Page_Choice_Labelled_Row(int i);

// The rows that follow other fields or a page's table; null after the last.
const char *Page_Following_Labelled_Row(int i);

// Forgets the records; called with Reset_Page_Field_Table before each page.
void Reset_Page_Field_Rows();
