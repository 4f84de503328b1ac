// One recognition with the shipped templates active, by each method, against a floor measured in the
// same run: the same arithmetic in the same order, bit-exact to the recognizer's answer, with 2 or 4
// templates side by side in SIMD lanes (SSE2). Both the recognizer and the floor normalize the stroke
// with the recognizer's own code, so the ratio is about the matching loop.
//
// Golden floor: per lane the golden section search's 8 rotations, each a pass over 128 points.
// Cosine floor: per lane the two dot products over 16 points, then the closed-form best turn.

#include "gesture/GeometricRecognizer.h"
#include "gesture/GestureRecognizer.h"
#include "gesture/StrokeSet.h"
#include "gesture/TemplateFile.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::Path2D;
using DollarRecognizer::Point2D;
using DollarRecognizer::RecognitionResult;

#if defined(__SSE2__)

// L templates' points interleaved lane by lane: x[i * L + lane].
template <int L>
struct LaneGroup {
    // With L = 4, point 3 of lane 2 sits at index 14. Neighbouring lanes of one point are
    // adjacent, so one two-double load fetches them together.
    std::vector<double> x, y;
};

// Takes the coordinates as [template][point]. The first template of a group sets the point count
// for its whole group, so the others must have at least as many. Five templates with L = 4 make
// two groups, the second filled with template 4 in all lanes.
template <int L>
std::vector<LaneGroup<L>> interleave(const std::vector<std::vector<double>>& xs,
                                     const std::vector<std::vector<double>>& ys) {
    std::vector<LaneGroup<L>> groups;
    for (std::size_t first = 0; first < xs.size(); first += L) {
        LaneGroup<L> g;
        for (std::size_t i = 0; i < xs[first].size(); ++i) {
            for (int lane = 0; lane < L; ++lane) {
                // A short last group repeats its last template; the extra lanes are never read.
                const std::size_t t = std::min(first + lane, xs.size() - 1);
                g.x.push_back(xs[t][i]);
                g.y.push_back(ys[t][i]);
            }
        }
        groups.push_back(std::move(g));
    }
    return groups;
}

constexpr double PHI = GeometricRecognizer::GOLDEN_RATIO;

// The golden section search of GeometricRecognizer::bestAngleDistance for L templates at once: every
// lane runs its own search; the loop count depends only on the range, so the lanes stay in step.
template <int L>
void goldenLanes(const Path2D& c, const Point2D& centre, const LaneGroup<L>& g, double* best) {
    // An SSE2 register holds two doubles, so L must be even; register v carries lanes 2v and 2v +
    // 1.
    constexpr int V = L / 2;
    const std::size_t n = c.size();
    // Writes, for each lane, the mean distance between the template's points and the candidate
    // turned about its centre by that lane's own angle.
    const auto distances = [&](const double* angles, double* out) {
        __m128d cosT[V], sinT[V], sum[V];
        for (int v = 0; v < V; ++v) {
            // _mm_set_pd takes the high half first, so the odd lane is named first to match the
            // order in which the loads below fill a register.
            cosT[v] = _mm_set_pd(std::cos(angles[2 * v + 1]), std::cos(angles[2 * v]));
            sinT[v] = _mm_set_pd(std::sin(angles[2 * v + 1]), std::sin(angles[2 * v]));
            sum[v] = _mm_setzero_pd();
        }
        const __m128d cx = _mm_set1_pd(centre.x), cy = _mm_set1_pd(centre.y);
        for (std::size_t i = 0; i < n; ++i) {
            // The offset from the centre does not depend on the angle, so it is worked out once
            // per point and shared by the lanes.
            const __m128d dx = _mm_set1_pd(c[i].x - centre.x);
            const __m128d dy = _mm_set1_pd(c[i].y - centre.y);
            for (int v = 0; v < V; ++v) {
                // Keep the grouping of these sums. Floating-point addition is not associative, and
                // another order could change the last bits and fail requireBitExact.
                const __m128d rx =
                    _mm_add_pd(_mm_sub_pd(_mm_mul_pd(dx, cosT[v]), _mm_mul_pd(dy, sinT[v])), cx);
                const __m128d ry =
                    _mm_add_pd(_mm_add_pd(_mm_mul_pd(dx, sinT[v]), _mm_mul_pd(dy, cosT[v])), cy);
                const __m128d ex = _mm_sub_pd(_mm_loadu_pd(&g.x[i * L + 2 * v]), rx);
                const __m128d ey = _mm_sub_pd(_mm_loadu_pd(&g.y[i * L + 2 * v]), ry);
                sum[v] = _mm_add_pd(sum[v], _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(ex, ex), _mm_mul_pd(ey, ey))));
            }
        }
        for (int v = 0; v < V; ++v) {
            _mm_storeu_pd(out + 2 * v, _mm_div_pd(sum[v], _mm_set1_pd(static_cast<double>(n))));
        }
    };
    double a[L], b[L], x1[L], x2[L], f1[L], f2[L], probe[L], f[L];
    for (int l = 0; l < L; ++l) {
        // Lanes start from the same symmetric range, with two probes inside it: x1 nearer the
        // lower end and x2 nearer the upper one.
        a[l] = -GeometricRecognizer::ANGLE_RANGE;
        b[l] = GeometricRecognizer::ANGLE_RANGE;
        x1[l] = PHI * a[l] + (1.0 - PHI) * b[l];
        x2[l] = (1.0 - PHI) * a[l] + PHI * b[l];
    }
    distances(x1, f1);
    distances(x2, f2);
    // Either branch shrinks a lane's range by the same factor, so the width of lane 0 speaks for
    // the others. Two distance passes run before the loop and one per turn.
    while (std::fabs(b[0] - a[0]) > GeometricRecognizer::ANGLE_PRECISION) {
        bool lower[L];
        for (int l = 0; l < L; ++l) {
            lower[l] = f1[l] < f2[l];
            // The better probe is x1, so the part above x2 is dropped. The golden ratio puts the
            // old x1 where the new x2 belongs, so its distance is reused and only one new angle
            // needs measuring. x2 must take the old x1 before x1 is overwritten.
            if (lower[l]) {
                b[l] = x2[l];
                x2[l] = x1[l];
                f2[l] = f1[l];
                probe[l] = x1[l] = PHI * a[l] + (1.0 - PHI) * b[l];
            } else {
                // The mirror case, which also takes ties: the part below x1 goes and the old x2
                // serves as the new x1.
                a[l] = x1[l];
                x1[l] = x2[l];
                f1[l] = f2[l];
                probe[l] = x2[l] = (1.0 - PHI) * a[l] + PHI * b[l];
            }
        }
        distances(probe, f);
        // The new distance belongs to whichever probe was moved in that lane, which is why the
        // choice was kept in lower.
        for (int l = 0; l < L; ++l) {
            (lower[l] ? f1[l] : f2[l]) = f[l];
        }
    }
    for (int l = 0; l < L; ++l) {
        best[l] = f1[l] > f2[l] ? f2[l] : f1[l];
    }
}

// GeometricRecognizer::cosineAtBestAngle for L templates at once.
template <int L>
void cosineLanes(const std::vector<double>& s, const LaneGroup<L>& g, double maxTurn, double cosMax,
                 double sinMax, double* best) {
    // The stroke s holds x and y alternately, so i steps by two while k counts points in the
    // template lanes.
    constexpr int V = L / 2;
    __m128d a[V], b[V];
    for (int v = 0; v < V; ++v) {
        a[v] = b[v] = _mm_setzero_pd();
    }
    for (std::size_t i = 0, k = 0; i < s.size(); i += 2, ++k) {
        const __m128d px = _mm_set1_pd(s[i]), py = _mm_set1_pd(s[i + 1]);
        for (int v = 0; v < V; ++v) {
            const __m128d tx = _mm_loadu_pd(&g.x[k * L + 2 * v]);
            const __m128d ty = _mm_loadu_pd(&g.y[k * L + 2 * v]);
            // a gathers the dot products and b the cross products. Together they give the
            // similarity at a turn t as a·cos t + b·sin t, so the points need no rotating.
            a[v] = _mm_add_pd(a[v], _mm_add_pd(_mm_mul_pd(px, tx), _mm_mul_pd(py, ty)));
            b[v] = _mm_add_pd(b[v], _mm_sub_pd(_mm_mul_pd(px, ty), _mm_mul_pd(py, tx)));
        }
    }
    double av[L], bv[L];
    for (int v = 0; v < V; ++v) {
        _mm_storeu_pd(av + 2 * v, a[v]);
        _mm_storeu_pd(bv + 2 * v, b[v]);
    }
    for (int l = 0; l < L; ++l) {
        // The similarity peaks at this turn, where it equals the root of a² + b². Beyond maxTurn
        // the nearer limit is used instead, with the sign of the turn. For a = 3 and b = 4 the
        // turn is about 0.927 and the peak 5; with maxTurn = 0.5 the result is about 4.55.
        const double turn = std::atan2(bv[l], av[l]);
        best[l] = std::fabs(turn) <= maxTurn ? std::sqrt(av[l] * av[l] + bv[l] * bv[l])
                                             : av[l] * cosMax + bv[l] * std::copysign(sinMax, turn);
    }
}

#endif

// The data shared by the benchmarks. Position t must mean the same template in names, in plain and
// in the lane groups, because the floors turn a lane number straight into a name.
struct Workload {
    com::kolta::GestureRecognizer golden{DEEPFIN_GESTURE_TEMPLATE_FILE};
    com::kolta::GestureRecognizer cosine{DEEPFIN_GESTURE_TEMPLATE_FILE};
    // Supplies the floors with normalization, settings and template points; its own matching is
    // not used here.
    GeometricRecognizer plain;
    std::vector<Path2D> strokes;
    std::vector<std::string> names;
#if defined(__SSE2__)
    std::vector<LaneGroup<2>> golden2, cosine2;
    std::vector<LaneGroup<4>> golden4, cosine4;
#endif

    Workload() {
        golden.setMethod(DollarRecognizer::METHOD_GOLDEN_SEARCH);
        cosine.setMethod(DollarRecognizer::METHOD_BOUNDED_COSINE);
        golden.activateTemplates(com::kolta::GESTURE_TEMPLATES);
        cosine.activateTemplates(com::kolta::GESTURE_TEMPLATES);
        std::ifstream file(DEEPFIN_GESTURE_TEMPLATE_FILE);
        std::stringstream text;
        text << file.rdbuf();
        for (const auto& t : DollarRecognizer::parseTemplateFile(text.str(), DEEPFIN_GESTURE_TEMPLATE_FILE)) {
            plain.addTemplate(t.name, t.points);
            names.push_back(t.name);
        }
        plain.activateTemplates(com::kolta::GESTURE_TEMPLATES);
        for (auto& stroke : com::kolta::synthesizeHabitStrokeSet(5000000, 3, com::kolta::HabitMix{})) {
            strokes.push_back(std::move(stroke.points));
        }
#if defined(__SSE2__)
        std::vector<std::vector<double>> gx, gy, cx, cy;
        // The golden lanes take the points as plain stored them, whereas the cosine lanes below
        // are derived from the points in the file.
        for (std::size_t t = 0; t < plain.getTemplates().size(); ++t) {
            gx.emplace_back();
            gy.emplace_back();
            for (const Point2D& p : plain.getTemplates()[t].points) {
                gx.back().push_back(p.x);
                gy.back().push_back(p.y);
            }
        }
        // The cosine vectors as the recognizer keeps them, split into x and y.
        for (const auto& t : DollarRecognizer::parseTemplateFile(text.str(), DEEPFIN_GESTURE_TEMPLATE_FILE)) {
            const std::vector<double> v = plain.cosineVector(t.points);
            cx.emplace_back();
            cy.emplace_back();
            for (std::size_t i = 0; i < v.size(); i += 2) {
                cx.back().push_back(v[i]);
                cy.back().push_back(v[i + 1]);
            }
        }
        golden2 = interleave<2>(gx, gy);
        golden4 = interleave<4>(gx, gy);
        cosine2 = interleave<2>(cx, cy);
        cosine4 = interleave<4>(cx, cy);
#endif
    }
};

// Built on the first call and then reused. The benchmarks fetch it before their loops, which keeps
// file reading and stroke making out of the timings.
Workload& workload() {
    static Workload instance;
    return instance;
}

#if defined(__SSE2__)

template <int L>
const std::vector<LaneGroup<L>>& laneGroups(const std::vector<LaneGroup<2>>& two,
                                            const std::vector<LaneGroup<4>>& four) {
    // The branch must be settled at compile time, since the two lists have different types and the
    // unused return would not convert. For the same reason an L other than 2 or 4 does not
    // compile.
    if constexpr (L == 2) {
        return two;
    } else {
        return four;
    }
}

// The nearest template by the lane kernels, answered as the recognizer answers.
template <int L>
RecognitionResult goldenFloor(const Workload& w, const Path2D& stroke) {
    // The stroke passes through fromRightHandEnd before it is normalized, and the floor needs both
    // steps to reach the recognizer's exact score.
    const Path2D candidate = w.plain.normalizePath(com::kolta::fromRightHandEnd(stroke));
    const Point2D centre = GeometricRecognizer::centroid(candidate);
    const std::vector<LaneGroup<L>>& groups = laneGroups<L>(w.golden2, w.golden4);
    double best = std::numeric_limits<double>::max();
    std::size_t bestIndex = w.names.size();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        double d[L];
        goldenLanes<L>(candidate, centre, groups[g], d);
        // The second condition skips the padding lanes: with five templates and L = 4, only lane 0
        // of group 1 is read. The strict comparison below keeps the earlier template on a tie.
        for (int l = 0; l < L && g * L + l < w.names.size(); ++l) {
            if (d[l] < best) {
                best = d[l];
                bestIndex = g * L + l;
            }
        }
    }
    // The index is still one past the end when no lane beat the starting value, for instance with
    // no templates.
    if (bestIndex == w.names.size()) {
        return {"Unknown", 1.0};
    }
    // A distance of zero scores 1, and a distance of HALF_DIAGONAL scores 0.
    return {w.names[bestIndex], 1.0 - best / GeometricRecognizer::HALF_DIAGONAL};
}

// Works like goldenFloor, but on similarities: the highest wins and is returned as the score
// without scaling.
template <int L>
RecognitionResult cosineFloor(const Workload& w, const Path2D& stroke) {
    const std::vector<double> candidate = w.plain.cosineVector(com::kolta::fromRightHandEnd(stroke));
    const std::vector<LaneGroup<L>>& groups = laneGroups<L>(w.cosine2, w.cosine4);
    const double maxTurn = w.plain.getCosineSettings().maxRotation;
    // The limit is the same for all templates, so its cosine and sine are taken once per stroke.
    const double cosMax = std::cos(maxTurn), sinMax = std::sin(maxTurn);
    // Negative max is needed because min() of a double is the smallest positive normal value,
    // which would shut out negative similarities.
    double best = -std::numeric_limits<double>::max();
    std::size_t bestIndex = w.names.size();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        double s[L];
        cosineLanes<L>(candidate, groups[g], maxTurn, cosMax, sinMax, s);
        for (int l = 0; l < L && g * L + l < w.names.size(); ++l) {
            if (s[l] > best) {
                best = s[l];
                bestIndex = g * L + l;
            }
        }
    }
    if (bestIndex == w.names.size()) {
        return {"Unknown", 0.0};
    }
    return {w.names[bestIndex], best};
}

// A floor that answers differently from the recognizer measures something else: stop the run.
void requireBitExact(const char* what, const RecognitionResult& floor, const RecognitionResult& real) {
    // Scores are compared without a tolerance on purpose. The 17 digits printed are enough to tell
    // two different doubles apart.
    if (floor.name != real.name || floor.score != real.score) {
        std::fprintf(stderr, "%s floor differs from the recognizer: %s %.17g vs %s %.17g\n", what,
                     floor.name.c_str(), floor.score, real.name.c_str(), real.score);
        std::abort();
    }
}

using Clock = std::chrono::steady_clock;

// Recognizer and floors measured alternately on the same strokes, so they see the same caches and clock.
template <int L>
void BM_MethodsAndFloors(benchmark::State& state) {
    Workload& w = workload();
    // Every stroke is checked before the clock starts. The library may call this function several
    // times while it looks for an iteration count, and the check then runs again each time.
    for (const Path2D& s : w.strokes) {
        requireBitExact("golden", goldenFloor<L>(w, s), w.golden.recognize(s));
        requireBitExact("cosine", cosineFloor<L>(w, s), w.cosine.recognize(s));
    }
    Clock::duration golden{}, goldenFloorTime{}, cosine{}, cosineFloorTime{};
    std::size_t next = 0;
    for (auto _ : state) {
        const Path2D& s = w.strokes[next];
        const auto t0 = Clock::now();
        // DoNotOptimize keeps the compiler from dropping a call whose result is unused. Each inner
        // time stamp ends one section and starts the next. The library's own time covers all four
        // sections, so only the counters tell them apart.
        benchmark::DoNotOptimize(w.golden.recognize(s));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(goldenFloor<L>(w, s));
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(w.cosine.recognize(s));
        const auto t3 = Clock::now();
        benchmark::DoNotOptimize(cosineFloor<L>(w, s));
        const auto t4 = Clock::now();
        golden += t1 - t0;
        goldenFloorTime += t2 - t1;
        cosine += t3 - t2;
        cosineFloorTime += t4 - t3;
        next = (next + 1) % w.strokes.size();
    }
    const double n = static_cast<double>(state.iterations());
    const auto us = [n](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / n;
    };
    state.counters["golden_us"] = us(golden);
    state.counters["golden_floor_us"] = us(goldenFloorTime);
    // A ratio of 1 means the recognizer is as fast as its floor; 6 µs against 2 µs gives 3.
    state.counters["golden_ratio"] = us(golden) / us(goldenFloorTime);
    state.counters["cosine_us"] = us(cosine);
    state.counters["cosine_floor_us"] = us(cosineFloorTime);
    state.counters["cosine_ratio"] = us(cosine) / us(cosineFloorTime);
    state.counters["golden_over_cosine"] = us(golden) / us(cosine);
    state.counters["templates"] = static_cast<double>(w.names.size());
}
// The argument is the lane count, so the kernels work with one register per value here and with
// two in the next run.
BENCHMARK_TEMPLATE(BM_MethodsAndFloors, 2);
BENCHMARK_TEMPLATE(BM_MethodsAndFloors, 4);

#endif

void BM_Recognize(benchmark::State& state, const char* method) {
    Workload& w = workload();
    // The std::string makes this a comparison of text and not of pointers. Names other than the
    // golden one select the cosine recognizer.
    com::kolta::GestureRecognizer& recognizer =
        std::string(method) == DollarRecognizer::METHOD_GOLDEN_SEARCH ? w.golden : w.cosine;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(recognizer.recognize(w.strokes[next]));
        next = (next + 1) % w.strokes.size();
    }
}
// These two stand outside the SSE2 condition, so a build without it still times the recognizer.
BENCHMARK_CAPTURE(BM_Recognize, golden, DollarRecognizer::METHOD_GOLDEN_SEARCH);
BENCHMARK_CAPTURE(BM_Recognize, cosine, DollarRecognizer::METHOD_BOUNDED_COSINE);

}  // namespace

// Defines main, so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
