// The program's one message loop over the page's input queue.
//
// A browser cannot run a loop inside a loop, but the program can: every wait for
// the page suspends the WebAssembly stack (Asyncify) until the page wakes it, so
// the rules keep their synchronous calls. The outer loop, the nested
// loop of each modal box and of the digit dialog, and ProcessMessages all take
// input from the same queue, one input at a time, on the one stack: the display
// calls come in exactly the order the rules make them, as in the windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "web/Page.h"

namespace vald {

class MessageLoop {
 public:
  // Carries out one input that is not the answer to a box.
  using Handler = std::function<void(const page::Input&)>;

  void SetHandler(Handler handler) { handler_ = std::move(handler); }

  // Handles input for the rest of the program's life.
  [[noreturn]] void Run();
  // Handles input until done() holds: the nested loop of a modal dialog.
  void RunUntil(const std::function<bool()>& done);
  // Lets the page repaint, then handles every input queued meanwhile.
  void ProcessMessages();

  // A modal box with OK (yesNo false) or Yes and No; true for OK or Yes. Input for
  // other things goes on being handled while it waits, as in a window's box.
  bool ShowBox(const std::string& text, const std::string& caption, bool yesNo);
  bool BoxOpen() const { return !boxAnswers_.empty(); }
  // Whether input is being handled inside a nested loop (a box, a dialog, a
  // tick's ProcessMessages) rather than the outermost one.
  bool Nested() const { return depth_ > 0; }

 private:
  void Handle(const page::Input& input);

  // Counts a nested loop for as long as it runs.
  struct Deeper {
    explicit Deeper(int& depth) : depth_(depth) { ++depth_; }
    ~Deeper() { --depth_; }
    int& depth_;
  };

  Handler handler_;
  int depth_ = 0;
  // One entry per open box, innermost last: unanswered, yes or no.
  enum class Answer { None, Yes, No };
  std::vector<Answer> boxAnswers_;
};

}  // namespace vald
