/*
 * Runs the DrillSet dialog. It reads the option buttons and check boxes into DrillRules and keeps
 * only the chosen drill's frames enabled. The title box follows the drill until the teacher types
 * over it. It turns either a typed drill code or the chosen rules into a SetToSend. The title,
 * pupils, print options and seed come through the SetDialogForm helpers shared with the class-set
 * dialog. Load runs FollowDrill after the base Load, so the frames and title match the drill
 * selected when the form opens.
 */
#include "ui/drill_form.h"

#include <algorithm>
#include <array>

#include "class_set/sheet_code.h"
#include "core/utf8.h"
#include "drill/drill_code.h"
#include "drill/drill_set.h"
#include "settings/box_number.h"
#include "ui/application.h"
#include "ui/class_set_dialog_controls.h"
#include "ui/drill_form_controls.h"
#include "ui/drill_form_layout.h"
#include "ui/drill_messages.h"

namespace tavimo {

namespace {

namespace dialog = class_set_dialog;
namespace form = drill_form;

// In the same order as form::kOperations (＋ － × ÷), so the index of the selected button is the
// operation.
constexpr std::array<Operation, 4> kOperationOf{Operation::Addition, Operation::Subtraction,
                                                Operation::Multiplication, Operation::Division};

// These frames are enabled only while 百ます計算 is chosen; the next ones only while 九九 is.
constexpr std::array<std::string_view, 4> kGridFrames{form::kOperationFrame, form::kSizeFrame,
                                                      form::kHandOutFrame, form::kGridPageFrame};
constexpr std::array<std::string_view, 4> kTimesTableFrames{
    form::kDanFrame, form::kOrderFrame, form::kLengthFrame, form::kWeakFactsFrame};

// Returns the index of the first selected button, or 0 when none is selected, so the first choice
// stands in for no choice.
template <std::size_t N>
std::size_t SelectedOf(const Form& form, const std::array<std::string_view, N>& options) {
  for (std::size_t i = 0; i < N; ++i) {
    if (form.At(options[i]).value) return i;
  }
  return 0;
}

std::u16string_view TitleOf(DrillKind kind) {
  return kind == DrillKind::Grid ? u"百ます計算" : u"九九";
}

}  // namespace

DrillForm::DrillForm(Application& application)
    : SetDialogForm(std::string(form::kForm), u"百ます計算・九九", DrillFormClientSize(),
                    DrillFormControls(), application) {}

void DrillForm::Load() {
  SetDialogForm::Load();
  FollowDrill();
}

DrillRules DrillForm::RulesChosen() const {
  DrillRules rules;
  // Only the 九九 button being selected makes a times-table drill; otherwise the drill is Grid.
  rules.kind = At(form::kTimesTable).value ? DrillKind::TimesTable : DrillKind::Grid;
  rules.grid.grid.operation = kOperationOf[SelectedOf(*this, form::kOperations)];
  rules.grid.grid.size = kGridSizes[SelectedOf(*this, form::kSizes)];
  rules.grid.sameGrid = At(form::kSameGrid).value;
  rules.grid.leftHanded = At(form::kLeftHanded).value;
  rules.grid.recordSheet = At(form::kRecordSheet).value;
  for (std::size_t d = 0; d < form::kDan.size(); ++d) {
    // Check box d (0 to 8) stands for 段 d + 1, e.g. the third box sets DanBit(3). Unchecked boxes
    // add nothing, so clearing every box leaves dan as DrillRules starts it.
    if (At(form::kDan[d]).value) rules.table.dan |= DanBit(static_cast<int>(d) + 1);
  }
  const std::array<std::string_view, 3> orders{form::kOrderUp, form::kOrderDown,
                                               form::kOrderShuffled};
  constexpr std::array<FactOrder, 3> kOrders{FactOrder::Up, FactOrder::Down, FactOrder::Shuffled};
  rules.table.order = kOrders[SelectedOf(*this, orders)];
  const std::array<std::string_view, 3> lengths{form::kFifteen, form::kTwelve, form::kAllFacts};
  constexpr std::array<TimesTableLength, 3> kLengths{
      TimesTableLength::Fifteen, TimesTableLength::Twelve, TimesTableLength::AllFacts};
  rules.table.length = kLengths[SelectedOf(*this, lengths)];
  rules.table.weakFacts = At(form::kWeakFacts).value;
  return rules;
}

void DrillForm::FollowDrill() {
  const DrillKind kind = RulesChosen().kind;
  for (std::string_view frame : kGridFrames) At(frame).enabled = kind == DrillKind::Grid;
  for (std::string_view frame : kTimesTableFrames) {
    At(frame).enabled = kind == DrillKind::TimesTable;
  }
  std::u16string& title = At(dialog::kTitle).text;
  // Replaces the title only while it still equals the title last proposed, so a typed title
  // survives a change of drill. At the first call proposedTitle_ is empty, so only an empty title
  // box takes the proposal.
  if (title == proposedTitle_) title = TitleOf(kind);
  proposedTitle_ = TitleOf(kind);
}

void DrillForm::OnOptionSelected(std::string_view option) {
  // Only the two drill buttons change which frames apply and what title is proposed.
  if (option == form::kGrid || option == form::kTimesTable) FollowDrill();
}

// Clicking the days box or its hint selects the repeated-grid option, so typing a count of days
// also chooses that way of handing out grids.
void DrillForm::OnDialogClick(std::string_view control) {
  if (std::find(form::kDaysParts.begin(), form::kDaysParts.end(), control) !=
      form::kDaysParts.end()) {
    SelectOption(form::kRepeatedGrid);
  }
}

// A code that does not read stops here with a status message and sends nothing. Otherwise the set
// is rebuilt from the code's fields under the title now in the box.
std::optional<SetToSend> DrillForm::SetOfCode(std::u16string_view code) {
  const std::optional<DrillCodeFields> fields = ReadDrillCode(ToUtf8(code));
  if (!fields) {
    ShowStatus(kNoDrillCode);
    return std::nullopt;
  }
  const SetPrintOptions options = PrintOptionsAsked(*this);
  DrillSet set = DrillSetOfCode(*fields, At(dialog::kTitle).text);
  const DrillSetSize size = SizeOf(set, options.answerOrder);
  SetToSend made;
  made.what = SetInWords(size.sheets, size.pages, FirstCode(set));
  made.document = DrillSetDocument(std::move(set), options);
  return made;
}

std::optional<SetToSend> DrillForm::SetOfChoices() {
  DrillRequest request;
  request.rules = RulesChosen();
  // Days are read only for a grid with the repeated option selected; otherwise rules.grid.days
  // keeps its default.
  if (request.rules.kind == DrillKind::Grid && At(form::kRepeatedGrid).value) {
    const BoxNumber days = ReadBoxNumber(At(form::kDays).text);
    // What is no number at all is as far from 1 .. 1000 as 0 is.
    request.rules.grid.days = days.IsNumber() ? days.value : 0;
  }
  // The rules are checked alone first, so their fault is told before any complaint about the
  // pupils. The whole request is checked again once the title, seed, count and names are in it.
  if (const std::optional<DrillFault> fault = FaultOf(request.rules)) {
    ShowStatus(DrillRefusalMessage(*fault));
    return std::nullopt;
  }
  std::u16string refusal;
  // When PupilsAsked gives no pupils it has written the reason into refusal.
  std::optional<Pupils> pupils = PupilsAsked(*this, refusal);
  if (!pupils) {
    ShowStatus(refusal);
    return std::nullopt;
  }
  request.title = At(dialog::kTitle).text;
  request.seed = Seed();
  request.count = pupils->count;
  request.names = std::move(pupils->names);
  if (const std::optional<DrillFault> fault = FaultOf(request)) {
    ShowStatus(DrillRefusalMessage(*fault));
    return std::nullopt;
  }
  const SetPrintOptions options = PrintOptionsAsked(*this);
  DrillSet set = DrawDrillSet(request);
  const DrillSetSize size = SizeOf(set, options.answerOrder);
  SetToSend made;
  // A set drawn from choices has no code to show yet, so none is passed.
  made.what = SetInWords(size.sheets, size.pages, {});
  made.document = DrillSetDocument(std::move(set), options);
  return made;
}

}  // namespace tavimo
