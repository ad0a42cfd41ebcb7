// kept_position.h - the position as it stood before an import replaced its
// model, put back whole when the import is refused, also after the read's
// rules: the model byte for byte with its load tables and results, the
// notes of the read's corrections of its input file, and the design state
// (the edition and the annex set with the record of how it was chosen,
// nad/design_state_guard.h) that the imported file may have chosen.
#pragma once

#include <memory>
#include <vector>

#include "beton_ec2/querschnitt/read_corrections.h"
#include "nad/design_state_guard.h"

struct Section_Model;

class Kept_Position {
  public:
    // Keeps the model: its load tables, results, run arrays and remarks
    // text stay with the kept record, and the model goes on with copies of
    // its load tables and remarks and without results (an import replaces
    // its tables and remarks and resets its results store).
    explicit Kept_Position(Section_Model *model);
    // Puts the position back unless Keep_Import was called.
    ~Kept_Position();
    Kept_Position(const Kept_Position &) = delete;
    Kept_Position &operator=(const Kept_Position &) = delete;

    // The import stands: the kept tables and results are released, and the
    // design state it chose stays.
    void Keep_Import();

  private:
    Section_Model *model_;
    std::unique_ptr<Section_Model> kept_; // null once put back or released
    std::vector<Read_Correction> notes_;
    Design_State_Guard design_state_;
};
