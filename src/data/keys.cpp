#include "data/keys.h"

#include <cstdint>

namespace qm {

namespace {

template <size_t N>
constexpr size_t len(const char16_t (&)[N]) {
  return N - 1;
}

// Literal pieces of the keys. Their values are part of the data files' format:
// changing one makes every bank and picture pack unreadable.
constexpr char16_t kQuestionHead[] = u"Pellomar#Q7k";
constexpr char16_t kQuestionTail[] = u"!vTz9rWq-2Ld%hXs";
constexpr char16_t kPictureA[] = u"Квизмонарх01";
constexpr char16_t kPictureB[] = u"zW3$pellomar:kEy*Фото^Пакет~9tR5#qu";
constexpr char16_t kPictureC[] = u"И вопрос, и ответ — всё в одном файле!7GmQ";

static_assert(len(kQuestionHead) == 12 && len(kQuestionTail) == 16);
static_assert(len(kPictureA) == 12 && len(kPictureB) == 35 && len(kPictureC) == 42);

// The nine computed characters: each code is (a + b) mod 256.
constexpr uint8_t kSumA[9] = {201, 77, 150, 18, 240, 99, 131, 250, 64};
constexpr uint8_t kSumB[9] = {93, 180, 211, 7, 33, 190, 145, 20, 222};

}  // namespace

void buildKeys(UString& questionKey, UString& pictureKey) {
  pictureKey.clear();
  pictureKey += kPictureA;
  pictureKey += kPictureB;
  pictureKey += kPictureC;

  questionKey = kQuestionHead;
  for (int i = 0; i < 9; ++i) questionKey += char16_t((kSumA[i] + kSumB[i]) % 256);
  questionKey += kQuestionTail;
}

}  // namespace qm
