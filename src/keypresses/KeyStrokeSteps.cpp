/*
 * Walks the raw key sequence one clip at a time and the displayed sequence one token at a time.
 * The reader passes each call the position that the previous call returned.
 */
#include "keypresses/KeyStrokeSteps.h"

KeyStrokeStep NextKeyStroke(const std::string& strKeysSeq, int16_t intCurrentKeyNo) {
  KeyStrokeStep step;
  const auto length = static_cast<int>(strKeysSeq.size());
  int position = intCurrentKeyNo + 1;
  if (position < 1) position = 1;  // a start before the first key reads from the first key
  if (position > length) {
    step.intCurrentKeyNo = static_cast<int16_t>(position);
    step.strClip = kFinishClip;
    step.blnFinish = true;
    return step;
  }
  const char key = strKeysSeq[static_cast<std::size_t>(position - 1)];
  // For "1.*8" from 0: '1' with "." after it gives "1l" and position 2. Then '*' gives "s" at 3,
  // '8' gives "8" at 4, and from 4 comes the finish step at 5.
  const bool longPress = position < length && strKeysSeq[static_cast<std::size_t>(position)] == '.';
  if (longPress) {
    step.strClip = std::string(1, key) + "l";
    ++position;
  } else {
    step.strClip = key == '*' ? std::string("s") : std::string(1, key);
  }
  step.intCurrentKeyNo = static_cast<int16_t>(position);
  return step;
}

std::string KeyClipPath(const std::string& strKeysFolder, const std::string& strClip) {
  return strKeysFolder + strClip + ".wav";
}

KeyToken NextKeyToken(const std::string& strText, int16_t intKeyEnd) {
  KeyToken token;
  token.intKeyStart = static_cast<int16_t>(intKeyEnd + 1);
  token.intKeyEnd = intKeyEnd;
  if (strText.size() < static_cast<std::size_t>(token.intKeyStart)) return token;
  const auto blank = strText.find(' ', static_cast<std::size_t>(token.intKeyStart - 1));
  // For "1. * 8" from 0, the blank at index 2 gives end 3. From 3, the token "*" ends at 5. From 5
  // no blank remains, so the end is size + 1 = 7. From 7 the start, 8, lies past the text, and
  // nothing is found.
  token.intKeyEnd =
      static_cast<int16_t>(blank == std::string::npos ? strText.size() + 1 : blank + 1);
  token.blnFound = true;
  return token;
}
