// Many seeded games played on the real board, move after move, checking the
// board's fit tests against a plain scan of the cells' icons at every step,
// and the whole course of each game (every deal's shapes and colours, every
// board) against the digest that the same seed gave before the board kept
// its own occupancy bits. A change in any fit answer shows up as a different
// deal, because the deal's random draws depend on which shapes fit.
#include <cstdint>

#include "game/core/Config.h"
#include "platform/core/Random.h"
#include "tests/game/core/BoardFixture.h"

namespace gg::test {
namespace {

// Plays whole games without input events, calling the board directly in the order a drag would.
// digest_ restarts with each game, while moves_ adds up over all of them.
class SeededGamesTest : public BoardFixture {
  protected:
    // The fit test as the cells themselves answer it.
    bool ScanFits(const ShapeMatrix& shape, int ax, int ay) const {
        // Checks the right and bottom edges only, so the caller must not pass a negative anchor.
        // The edge test stands before Cell(), which would otherwise index past the board.
        for (int i = 0; i < int(shape.size()); ++i) {
            for (int j = 0; j < int(shape[i].size()); ++j) {
                if (shape[i][j] == 0) continue;
                int x = ax + j;
                int y = ay + i;
                if (x > 8 || y > 8 || Cell(x, y)->HasBlock()) return false;
            }
        }
        return true;
    }
    bool ScanFitsAnywhere(const ShapeMatrix& shape) const {
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (ScanFits(shape, x, y)) return true;
        return false;
    }

    // Every shape at every anchor (a few beyond the edges too), and the lines.
    void ExpectBoardAgreesWithScan() {
        // ASSERT_EQ returns from this function alone, not from its callers, so PlayGame has to ask
        // HasFatalFailure() to stop a game after a mismatch.
        for (int t = 0; t < Config::CUBE_TYPE_SIZE; ++t) {
            const ShapeMatrix& shape = CubeTypeData::Shape(CubeType(t));
            ASSERT_EQ(board->CheckInsetCubeType(CubeType(t)), ScanFitsAnywhere(shape)) << t;
            // Anchors from -1 to 9 include one step beyond each edge, where the board must answer
            // false. The sign test comes first and keeps ScanFits away from negative indices.
            for (int x = -1; x < 10; ++x) {
                for (int y = -1; y < 10; ++y) {
                    bool scan = x >= 0 && y >= 0 && ScanFits(shape, x, y);
                    ASSERT_EQ(board->CheckInsetCubeTypeItem(shape, {x, y}), scan)
                        << "shape " << t << " at " << x << "," << y;
                }
            }
        }
        auto lines = board->GridClearCheck(false);
        for (int i = 0; i < 9; ++i) {
            // `first` tells whether column i is full and `second` whether row i is, matching lists
            // 0 and 1 of GridClearCheck.
            bool first = true;
            bool second = true;
            for (int k = 0; k < 9; ++k) {
                first = first && Cell(i, k)->HasBlock();
                second = second && Cell(k, i)->HasBlock();
            }
            // Comparing a count with a bool demands exactly one entry for a full line and none
            // otherwise, so a line listed twice fails as well.
            ASSERT_EQ(std::count(lines[0].begin(), lines[0].end(), i), first) << i;
            ASSERT_EQ(std::count(lines[1].begin(), lines[1].end(), i), second) << i;
        }
    }

    void Mix(std::uint64_t value) {
        // Unsigned overflow wraps, as the hash needs. Each value is folded in whole and the result
        // depends on order, so the same values mixed in another sequence give another digest.
        digest_ = (digest_ ^ value) * 1099511628211ull;  // FNV-1a over values
    }
    void MixTray() {
        for (int slot = 0; slot < TrayCount(); ++slot) {
            CubeBinder* piece = TrayPiece(slot);
            // Packs shape and colour into one number: TYPE_11 (index 10) in gem_04 gives 10 * 16 +
            // 4 = 164. The colour is a single digit below 16, so two different pairs cannot give
            // the same number.
            Mix(std::uint64_t(piece->type()) * 16 + std::uint64_t(piece->color().back() - '0'));
            Mix(piece->CanInsert());
        }
    }
    void MixBoard() {
        for (const std::string& row : Rows())
            for (char c : row) Mix(std::uint64_t(c));
    }

    // The first tray piece that fits, at its first anchor (x, then y);
    // false when none does.
    bool PlayOneMove() {
        // The choice of move is fixed: lowest slot first, then smallest x, then smallest y. Trying
        // them in another order would play different games and invalidate the recorded digests.
        for (int slot = 0; slot < TrayCount(); ++slot) {
            CubeBinder* piece = TrayPiece(slot);
            const ShapeMatrix& shape = CubeTypeData::Shape(piece->type());
            for (int x = 0; x < 9; ++x) {
                for (int y = 0; y < 9; ++y) {
                    if (!ScanFits(shape, x, y)) continue;
                    // A preview first, as a drag shows it, then the drop.
                    board->insetTableNode({x, y}, shape, piece->color(), false);
                    // Checks the board while the preview is still showing, so the fit and line
                    // answers must also agree with the cells in that state.
                    ExpectBoardAgreesWithScan();
                    // Takes the preview away before the drop, which then starts from the board as
                    // it was before the move.
                    board->resetTmpTable(false);
                    board->insetTableNode({x, y}, shape, piece->color(), true);
                    piece->RemoveSelf();
                    // Clears only after the piece has been placed, since the new cells may
                    // complete a line. The number of lines goes into the digest.
                    Mix(std::uint64_t(board->GridClear()));
                    ++moves_;
                    Frame();
                    return true;
                }
            }
        }
        return false;
    }

    // Plays one game from its seed to its end; returns its digest.
    std::uint64_t PlayGame(std::uint64_t seed) {
        digest_ = 14695981039346656037ull;
        // Comes before the seeding, so that random numbers it may draw cannot shift the deals of
        // the game about to be recorded.
        act->PlayGame(true);  // the end of the last game is left behind
        // Seeds anew for each game, which makes its course independent of the games before it. The
        // calls that follow may draw numbers, so their order is part of the recorded result.
        pf::Random::Seed(seed);
        board->ResetPlay(false);
        board->AddDragCubs(true, 0);
        Frame();
        // Ends after 400 moves at the latest, so a seed that keeps finding room cannot run on
        // without limit.
        for (int move = 0; move < 400 && !act->isOver(); ++move) {
            MixTray();
            ExpectBoardAgreesWithScan();
            // The failure check stands first, so no further move is played on a board that has
            // already disagreed with the scan.
            if (::testing::Test::HasFatalFailure() || !PlayOneMove()) break;
            MixBoard();
            // Deals again once the tray is empty. Should that happen on a refresh move, the deal
            // below runs as well, and both take their draws from the same sequence.
            if (TrayCount() == 0) board->AddDragCubs(false, 1);
            // Every fifth move, a refresh: a deal of three from the fitting shapes.
            if (move % 5 == 4) board->AddDragCubs(true, Config::DRAG_CUBE_TYPE_COUNT);
            // Runs a frame after the deals, before the loop condition asks isOver() again.
            Frame();
        }
        // Records the pieces left at the end. When the loop stops because nothing fits, the same
        // tray has already been mixed at the top of that pass; the recorded digests include this
        // second mix, so dropping it would change them.
        MixTray();
        return digest_;
    }

    std::uint64_t digest_ = 0;
    int moves_ = 0;
};

TEST_F(SeededGamesTest, FitTestsAndDealsMatchTheCellsAndEarlierGames) {
    // Recorded with the board that asked every cell's icon.
    const std::uint64_t expected[] = {
        0x166d686d9bb618d3ull, 0x9f2493a73a12e6c1ull, 0xf8e03a03bb556a0eull, 0x51fad71eac78e80ull,
        0xe9b34f8d3012ebe6ull, 0xd7e1fafcc3f4e911ull, 0x664750078789a727ull, 0x75598e6a22dfd29bull,
        0x30be177b71f9c85aull, 0x6188796091629deaull, 0x9b3094e94aec9b9cull, 0x6525eebc2e9308a8ull,
        0xd4a550dfb94f5fbeull, 0xe044eb1ea8b6c650ull, 0x5e771879210e7060ull, 0x70acf89d62d4f8b0ull,
        0x8c75a1d649181a61ull, 0xec4d02aeb71ecdb7ull, 0x46337575b8591adcull, 0x598d6b8a78b29361ull,
        0x77bdbad1a6c9d35aull, 0x588da190f8e55804ull, 0x846fe254583913b3ull, 0x1d8baed709becaf5ull,
        0x9c183e4ab9abf9f4ull, 0x417ed5949a62edd1ull, 0xe5770bee2175e5dbull, 0x553919e9091aff8dull,
        0x2d519f1def718d8aull, 0x4d318aa4f2e9c05eull, 0x2d9606e31bdeabfcull, 0x1ccc774f0ba79536ull,
        0x1921396441e8f58ull,  0x8cbb6a2f2393cd55ull, 0xd6b680d9d8ac3380ull, 0xdefc5bc72a5c77cfull,
        0x81ea19cbb46d318aull, 0xa95080e2895515e7ull, 0xef5ed0020e3a8695ull, 0x81a5b780dcd94deull,
        0x3339d2bc6ef83ef8ull, 0xec7a1c72521f6634ull, 0x5972a0523a16bc5dull, 0x404f6ca42fe75527ull,
        0x9529b01f2728e61bull, 0x1bd02c7acc427f80ull, 0xe61a24f547456920ull, 0xe8bf694287456762ull,
        0x2037b2ccc415e037ull, 0x22d3526db8c02a07ull, 0x542b606c817dfdffull, 0x9520e4483d8efb9bull,
        0x9fbf622da5939a8cull, 0xe434fb39e8c776b8ull, 0x5e3c7f6833959badull, 0x7b2d3a82d3d9c61full,
        0xe95c746962a7cf74ull, 0xceeb3108327cadc0ull, 0x65d5324ca5a0a9c6ull, 0xfc6eed9a22f718e0ull,
        0x531ea2a68bcac727ull, 0x278fabcda52175deull, 0x290bc2725a21070full, 0xdc15be9ee3064863ull,
        0x43f0a16c8ead8e72ull, 0x4ce4a66133515683ull, 0xe0e8daacdbc61f44ull, 0xf6e5ea0ccee78d8aull,
        0xf4751dfe9a75b348ull, 0x3699611872be63dcull, 0xf562d853e2c3c214ull, 0x15a893342bbf8e85ull,
        0x58bbf0a42329f0acull, 0xebaba67ab5814e86ull, 0x45a067182638b396ull, 0xbf5486ae601c0185ull,
        0xd6a8f9bb19e0d239ull, 0x7359e7edf1a442bdull, 0x81885243e49b206aull, 0x8088cd2aac5b7978ull,
        0xc9bd36fa457c1db9ull, 0xcfea999eb2cc9de3ull, 0xd35841ea50eecc8eull, 0x57562db1dcc21e35ull,
        0x94f37d56d4b89e0cull, 0x40976860140e9c21ull, 0xecba7f5b48ae714cull, 0x95a486d4d061ebdfull,
        0x1c63ea8047ce1a6bull, 0xbc0015b42d2c681dull, 0x362e32936da4c0faull, 0x72a241972043668full,
        0x5ecd8b02ad8ed1d4ull, 0x364cdc905c7b8b71ull, 0x20a11b9e7e4583cdull, 0xfbcd8c2b06baad4aull,
        0xaed854071fe691b8ull, 0x73686b1be6cc34bdull, 0xbe024eca06dae5dbull, 0x6b64eada19b88f6cull,
        0xa9b262bb268180a7ull, 0x14d76fd1a8afa37full, 0x84f7384bf1f2f18aull, 0x36461b0a9cc11de7ull,
        0xe7b399f9ddaa7263ull, 0x512426b8368beee0ull, 0x3810587321d490deull, 0x144434235810866full,
        0x1ad623df168b3eefull, 0xbe775950abd0916eull, 0x5c5b72ec13ea1fedull, 0x958df2bc22a6e589ull,
        0xd7c150b95f2ea26cull, 0x995421840d8c9800ull, 0xebec0cac4c6b72f8ull, 0x9b1a8a4e002a0bf7ull,
        0x480413ac1e603518ull, 0x8beb99af85dda67cull, 0xdc3a93bfdf8ca6c2ull, 0x6d9e513843c46a6eull,
        0x4852671beeadced5ull, 0x6c70012dc79a3cd0ull, 0xd5f713b8ac62a9c3ull, 0xca1fcd376686d687ull,
        0x8f659e032f710336ull, 0x8a4a899b3a1ba270ull, 0x7c529612aef0e9b1ull, 0x7d0391f2747e4982ull,
        0x9abad6b6331440a7ull, 0x8c8a8652273371efull, 0xc3e97b792755372dull, 0xd674eb484c57deb5ull,
        0x4ea800ea8c206203ull, 0x487240469662d54dull, 0x829c57e38d581626ull, 0x1b83ed392aea6a24ull,
        0xbb57c94f7225725full, 0x83392029d52f8fdaull, 0xc1738ed48f8eb6d5ull, 0x60145347c39df632ull,
        0xa1e056f217197fb7ull, 0x60b608c48c3b8d32ull, 0x3eb2ffda9d50af54ull, 0x5abd915c9f6f54fdull,
        0x6e717a3d769bec7dull, 0xe0cb9a041464bbe2ull, 0x7c3a2473f47b6f63ull, 0xf7dc42267e28f583ull,
        0xe0482b2c62df1bfcull, 0x3244e2e067681c49ull, 0x93b1e22ade02444aull, 0x2c88484f0d92d46cull,
        0x3451b84f8ecb8e96ull, 0xb688bb98b36c0f19ull, 0x8935e5b4c03e4379ull, 0xfa4dbd12a463945cull,
        0x2ba377b989746e3bull, 0xf17dbc562c2931cull,  0x690d6ffe09614316ull, 0x830e306cd5ee66e3ull,
        0xb81d1b43ba351834ull, 0xd5da8b21cd239942ull, 0x1a7ad1edca8ee9dull,  0x40baf37b78f242a6ull,
        0x475a02e008e29206ull, 0x34ce22a56bcd7b7bull, 0xbd21cf9fe77fbca6ull, 0x7737fe328e5cf4c7ull,
        0xb548f3a28dde905eull, 0x9d6884083d977d6dull, 0x5ef255cb67754babull, 0x311bbfe15c272a01ull,
        0x4e904a93a24d8f2cull, 0x42052993be567bcaull, 0xb6feee4958cb16bfull, 0x30eb45162822ccaaull,
        0x2fc358b7eed1c61full, 0x2e0471de984bf85cull, 0x5d2494f4f392e017ull, 0xcaa3932c1b461267ull,
        0x9a34d25aa1a7db91ull, 0x858d2d0f88342527ull, 0x929aa6bae06bc943ull, 0x715db41c44b71769ull,
        0xcacb579453c4b61bull, 0xd2eafcdc29871fb2ull, 0x7ea67ae48d7d6f2full, 0x151144cddfd1c281ull,
        0x89bcb60af839af74ull, 0x29a327e433be33e4ull, 0x8b60126b2021737eull, 0x3be800d696cb4d82ull,
        0x18b2861dd945dc9full, 0xdb9a77cc195e2962ull, 0x2a62a56e7671f456ull, 0x53966e5b2f131b3dull,
        0x9ca6aeace05d3695ull, 0x25e2c543a7ac21b6ull, 0xe9b1ec4284ece6edull, 0xf1c4dd200033599aull,
    };
    // Seeds count from 1 while the table counts from 0: expected[0] belongs to seed 1. A digest
    // that differs is reported and the loop goes on, showing all affected seeds, whereas a fatal
    // mismatch with the scan ends the test.
    for (std::uint64_t seed = 0; seed < std::size(expected); ++seed) {
        std::uint64_t digest = PlayGame(seed + 1);
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed + 1;
        EXPECT_EQ(digest, expected[seed])
            << "seed " << seed + 1 << " digest 0x" << std::hex << digest;
    }
    // Whole games, not a move or two each.
    EXPECT_GT(moves_, 20 * int(std::size(expected))) << moves_;
}

}  // namespace
}  // namespace gg::test
