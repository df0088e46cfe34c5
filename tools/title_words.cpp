/*
 * Supplies two fixed word pools, one for titles and one for names, as read-only views over tables
 * built at compile time. The text, the tables and the spans' targets all have static storage, so a
 * caller may keep a span or a single word for the whole run, and nothing is allocated or freed.
 * There is no state to set up and no order of calls to respect. Position carries meaning in the
 * title pool, so a word inserted in the middle shifts the index of each one after it.
 */
#include "tools/title_words.h"

#include <array>

namespace melvo {
namespace {

// Roughly in the order of how often each word comes in titles; every
// letter starts a few of them, so that every letter file has names.
constexpr std::string_view kTitleWords[] = {
    "THE", "YOU", "LOVE", "OF", "ME", "MY", "IN", "A", "I", "TO", "AND", "IT", "ON", "YOUR", "BE", "ALL",
    "DON'T", "NIGHT", "HEART", "BABY", "TIME", "FOR", "WHAT", "GOOD", "LIFE", "DAY", "NO", "ONE", "WORLD",
    "I'M", "BLUE", "AWAY", "HOME", "WAY", "COME", "DOWN", "BACK", "LITTLE", "SONG", "LIKE", "DREAM", "RAIN",
    "MAN", "KNOW", "GIRL", "LONG", "NEVER", "WANT", "JUST", "GO", "DANCE", "HEAVEN", "FIRE", "SWEET", "NEW",
    "OLD", "SUMMER", "WHEN", "SAY", "TONIGHT", "SOUL", "GONE", "BLUES", "MOON", "LIGHT", "MORE", "CAN'T",
    "TAKE", "OUT", "LET", "SUN", "HOLD", "ROAD", "WILD", "STAR", "RIVER", "EYES", "KISS", "WIND", "TRUE",
    "CRY", "KING", "ROCK", "SHE", "BLACK", "WALK", "THINK", "STREET", "TRAIN", "FREE", "CITY", "GOLD",
    "NOTHING", "FEEL", "MORNING", "FOREVER", "ANGEL", "HEY", "WOMAN", "BEAUTIFUL", "LONELY", "SOMEBODY",
    "RUN", "HIGH", "TOO", "TEARS", "STAY", "HAND", "FALLING", "SKY", "SEA", "OVER", "UNDER", "WINTER", "LADY",
    "MIDNIGHT", "RED", "WHITE", "TOGETHER", "BETTER", "DARK", "STILL", "GREEN", "YESTERDAY", "EVERYTHING",
    "BROKEN", "MUSIC", "BURNING", "CHRISTMAS", "PARTY", "MONEY", "WATER", "SHADOW", "SILVER", "BELLS", "EASY",
    "HAPPY", "CRAZY", "DEVIL", "ISLAND", "JOY", "QUEEN", "ZERO", "VOICE", "JUNE", "OCEAN", "UNTIL", "YELLOW",
    "KEEP", "VALLEY", "JAZZ", "ECHO", "FRIEND", "GARDEN", "HOLLOW", "IRON", "JUNGLE", "KIDS", "LAST", "MOUNTAIN",
    "NORTH", "OPEN", "PARADISE", "QUIET", "ROSE", "STORM", "THUNDER", "UNION", "VELVET", "WONDER", "XANADU",
    "YOUNG", "ZONE", "ANOTHER", "BRIDGE", "CANDY", "DESERT", "EMPTY", "FOREST", "GHOST", "HURRICANE", "INSIDE",
    "JUMP", "KNIGHT", "LEMON", "MAGIC", "NATURE", "ORANGE", "PLEASE", "QUICK", "RADIO", "SATURDAY", "TOMORROW",
    "UNIVERSE", "VICTORY", "WAITING", "XRAY", "YEARS", "ZIGZAG", "APRIL", "BOOGIE", "COUNTRY", "DIAMOND",
    "EVENING", "FLOWERS", "GLORY", "HONEY", "IMAGINE", "JEALOUS", "KINGDOM", "LULLABY", "MEMORIES", "NOVEMBER",
    "ORCHESTRA", "PRELUDE", "QUARTET", "RHAPSODY", "SERENADE", "TANGO", "UNCHAINED", "VIOLIN", "WALTZ",
    "XYLOPHONE", "YODEL", "ZEPHYR", "ANGELS", "BLOSSOM", "CARNIVAL", "DESTINY", "ETERNITY", "FANTASY", "GYPSY",
    "HARMONY", "ILLUSION", "JOURNEY", "KALEIDOSCOPE", "LIBERTY", "MELODY", "NOCTURNE", "OVERTURE", "PARADE",
    "QUARTER", "REVOLUTION", "SYMPHONY", "TEMPTATION", "UTOPIA", "VOYAGE", "WHISPER", "YEARNING", "ZODIAC",
    "AFTERNOON", "BALLAD", "CONCERTO", "DREAMING", "ELECTRIC", "FEVER", "GRAVITY", "HIGHWAY", "INNOCENT",
    "JUKEBOX", "KEYS", "LEGEND", "MIRROR", "NEON", "OASIS", "PHANTOM", "QUESTION", "REFLECTIONS", "SUNSHINE",
    "TWILIGHT", "UNDERGROUND", "VISION", "WANDERER", "YOUTH", "ZEBRA"};

// Not sorted, and unlike the titles it leaves some letters without an entry, C and H among them.
// Entry 0 is the article THE, so index 0 yields no given name. ROSE and THE also stand in the
// title table, so the two pools overlap.
constexpr std::string_view kGivenNames[] = {
    "THE", "JOHN", "MARY", "DAVID", "SUSAN", "JAMES", "LINDA", "ROBERT", "ELLA", "MILES", "NINA", "PAUL",
    "ANNA", "GEORGE", "BILLIE", "PETER", "GRACE", "FRANK", "JOAN", "TOM", "SARAH", "LOUIS", "ALICE", "JACK",
    "ROSE", "SAM", "EMMA", "BOB", "KATE", "ARETHA", "RAY", "JANIS"};

}  // namespace

// The span takes its length from the array type, so a word added to the table needs no count
// changed here. Indexing is not range-checked: keep an index below size(), for example by taking
// it modulo size().
std::span<const std::string_view> titleWords() { return kTitleWords; }
// The table has 32 entries, so valid indices run from 0 to 31.
std::span<const std::string_view> givenNames() { return kGivenNames; }

}  // namespace melvo
