#pragma once

class QLineEdit;

namespace lw {

// Limits a text box to `limit` characters counted as the store counts a width: code points,
// so an emoji or a rare CJK character is one, as it is to the store, where QLineEdit's own
// maximum length would count it as two and cut a pasted text without a word. A key that would
// pass the limit is refused with a beep; a pasted text that would pass it is refused whole, the
// box keeps what it held and a notice says why. A control character (tab excepted), which no
// field of the store takes, is refused with a notice however it came. A validator the box
// already has keeps working.
void limitCharacters(QLineEdit *box, int limit);

// The same refusal of control characters for a box whose width the store alone enforces.
void refuseControlCharacters(QLineEdit *box);

} // namespace lw
