/*
 * Holds the wording for keeping, copying, pasting and replaying champions and battles, and hands
 * out one text at a time. The enum value picks the row and the language the column, so a text
 * inserted in the middle of ShareText needs its row at the same place here, or the later texts
 * shift by one. The bytes are returned as written, with no conversion on the way.
 */
#include "ShareTexts.h"

#include <array>

namespace vald {
namespace {

// The 34 enumerators before Count give 34 rows. A surplus row fails to compile, but a lacking one
// does not: it leaves null pointers, from which no string may be built.
constexpr int kTexts = static_cast<int>(ShareText::Count);

// [text][language]: English, Traditional Chinese.
const std::array<std::array<const char*, 2>, kTexts> kShareTexts = {{
    {"Champion code", "冠軍代碼"},
    {"This champion code is damaged: a character is wrong or missing. Nothing was changed.",
     "這個冠軍代碼已損壞：有字元錯誤或缺漏。沒有任何改變。"},
    {"This champion code comes from another version of Valdrim. Nothing was changed.",
     "這個冠軍代碼來自另一個版本的 Valdrim。沒有任何改變。"},
    {"This champion code holds a fighter the rules can never produce. Nothing was changed.",
     "這個冠軍代碼中的戰士不可能由規則產生。沒有任何改變。"},
    {"Replay", "重播"},
    {"This replay code is damaged: a character is wrong or missing. Nothing is played.",
     "這個重播代碼已損壞：有字元錯誤或缺漏。不會播放。"},
    {"This replay code comes from another version of Valdrim. Nothing is played.",
     "這個重播代碼來自另一個版本的 Valdrim。不會播放。"},
    {"This replay code holds a battle the rules could never have played. Nothing is played.",
     "這個重播代碼中的戰鬥不可能依規則發生。不會播放。"},
    {"Kept champions", "保存的冠軍"},
    {"The kept champions could not be read. The file was set aside, not deleted, as:",
     "無法讀取保存的冠軍。檔案已另存（未刪除）為："},
    {"Copy champion code", "複製冠軍代碼"},
    {"Paste champion code", "貼上冠軍代碼"},
    {"Bring back a kept champion", "帶回保存的冠軍"},
    {"No champion kept yet", "尚未保存冠軍"},
    {"Share this battle", "分享這場戰鬥"},
    {"Share the whole run", "分享整段對戰"},
    {"Play a replay code", "播放重播代碼"},
    {"The code was copied.", "代碼已複製。"},
    {"Level %1 %2, won %3", "等級 %1 %2，%3 獲勝"},
    {"Replay", "重播"},
    {"Replay ended", "重播結束"},
    {"No battle to share yet", "尚無可分享的戰鬥"},
    {"Keep each battle's winner", "保存每場戰鬥的勝者"},
    {"Link", "連結"},
    {"The link was copied.", "連結已複製。"},
    {"The clipboard cannot be written here: select the text and copy it.", "這裡無法寫入剪貼簿：請選取文字後複製。"},
    {"Champions and replays", "冠軍與重播"},
    {"Keeping champions is off", "保存冠軍已關閉"},
    {"Paste a digit, up to ten digits, or a champion code.", "請貼上數字、最多十個數字或冠軍代碼。"},
    {"Replay ended. Start begins a game of your own.", "重播結束。按「開始」進行你自己的遊戲。"},
    {"Challenge a friend", "挑戰朋友"},
    {"The challenge was copied: whoever opens it fights this champion.", "挑戰已複製：開啟的人將與這位冠軍對戰。"},
    {"Challenge", "挑戰"},
    {"The challenge is fought. Share this battle to send it back.", "挑戰已分出勝負。分享這場戰鬥即可回傳給對方。"},
}};

}  // namespace

// KeptEntry keeps its %1 to %3 for the caller, and KeptSetAside ends in a colon because a file
// name follows it. ReplayCaption and ReplayShowing read alike but are rows 4 and 19, so each can
// be reworded alone.
std::string ShareTextOf(Language language, ShareText text) {
  return kShareTexts[static_cast<int>(text)][static_cast<int>(language)];
}

}  // namespace vald
