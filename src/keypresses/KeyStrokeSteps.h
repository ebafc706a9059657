// The steps of reading a key-press sequence aloud: which voice clip comes next, where its file
// lies, and which token of the displayed sequence to highlight for it.
#pragma once

#include <cstdint>
#include <string>

// One step of the reader. After the last key the step is the finish clip.
struct KeyStrokeStep {
  int16_t intCurrentKeyNo = 0;  // position (1-based) of the last key character read
  std::string strClip;          // clip name: "0".."9", "1l".."7l", "s", "#" or "finish"
  bool blnFinish = false;       // true when the sequence has been read out
};

// The name of the finish clip, played after the last key.
inline constexpr const char* kFinishClip = "finish";

// The step after position intCurrentKeyNo of strKeysSeq: the next key character gives its clip;
// "*" is read by "s"; a key followed by "." is a long press, read by the key's clip name followed
// by "l", and the "." is passed over.
KeyStrokeStep NextKeyStroke(const std::string& strKeysSeq, int16_t intCurrentKeyNo);

// The path of a clip's file: the keys folder (ending with its separator), the name and ".wav".
std::string KeyClipPath(const std::string& strKeysFolder, const std::string& strClip);

// The token of the displayed sequence that follows the one ending at intKeyEnd (the position of
// the blank after it; 0 before the first). Positions are 1-based. When the text holds no further
// token, blnFound is false.
struct KeyToken {
  int16_t intKeyStart = 0;
  int16_t intKeyEnd = 0;
  bool blnFound = false;
};
KeyToken NextKeyToken(const std::string& strText, int16_t intKeyEnd);
