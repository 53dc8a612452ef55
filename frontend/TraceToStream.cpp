// The trace written to a stream, apart from the rest of the trace writer: only the
// programs that write a stream link it.
#include <ostream>

#include "frontend/TraceDisplay.h"

namespace vald {
namespace {

class StreamLines final : public TraceLines {
 public:
  explicit StreamLines(std::ostream& out) : out_(out) {}
  void Line(const std::string& line) override { out_ << line << '\n'; }

 private:
  std::ostream& out_;
};

}  // namespace

std::unique_ptr<TraceLines> LinesTo(std::ostream& out) { return std::make_unique<StreamLines>(out); }

TraceDisplay::TraceDisplay(Display& inner, std::ostream& out)
    : inner_(inner), ownLines_(std::make_unique<StreamLines>(out)), lines_(*ownLines_) {}

}  // namespace vald
