// The break_infinity.js half of the big-number comparison: the same operation mix as
// scientific_notation_bench over the operand file it wrote. Prints one JSON object with the
// nanoseconds per operation of each benchmark.
//
// Each operation gets a timing loop of its own, compiled from its own source text. One shared
// measuring function called with every operation turns megamorphic after the first few, and
// V8 then stops inlining the operation into the loop: the later operations read several times
// slower than they run alone. Every result is kept in an array, so none of the work can be
// dropped. "Floor_Compare" is the same loop over plain number pairs, the machine's floor for
// a loop of this shape, to read the compare figure against.
//
//     node bench.js OPERANDS [ROUNDS]
//
// The machine is shared, so its load moves while the benchmark runs. Every loop is warmed up
// once, then timed in ROUNDS rounds (default 5) that take the operations in turn, and the
// figure printed is each operation's median: a burst of load then touches one round of each
// operation instead of the whole of one of them.
'use strict';

const fs = require('fs');
const loaded = require('break_infinity.js');
const Decimal = loaded.default || loaded;

const lines = fs.readFileSync(process.argv[2], 'utf8').trim().split('\n');
const a = [];
const b = [];
const factor = [];
const power = [];
const plainA = [];
const plainB = [];
for (const line of lines) {
  const [am, ao, bm, bo, f, p] = line.trim().split(/\s+/).map(Number);
  a.push(Decimal.fromMantissaExponent(am, ao));
  b.push(Decimal.fromMantissaExponent(bm, bo));
  factor.push(f);
  power.push(p);
  plainA.push(am * 2 ** (ao % 64));
  plainB.push(bm * 2 ** (bo % 64));
}
const n = a.length;

const operations = {
  BM_Add: 'a[i].add(b[i])',
  BM_Subtract: 'a[i].sub(b[i])',
  BM_Multiply: 'a[i].mul(b[i])',
  BM_MultiplyByDouble: 'a[i].mul(factor[i])',
  BM_Divide: 'a[i].div(b[i])',
  BM_Compare: 'a[i].lt(b[i])',
  BM_Pow: 'a[i].pow(power[i])',
  BM_ToString: 'a[i].toString()',
  Floor_Compare: 'plainA[i] < plainB[i]',
};

const rounds = Number(process.argv[3] || 5);

// Warm up until the JIT has settled (on the first call; a few passes on later calls bring the
// caches back after the other operations' rounds), then time whole passes for at least a tenth
// of a second. Everything the loop touches is a parameter or a local of the generated
// function itself, as in a single timing: a closure over the arrays would read them through
// its context on every pass and time the harness instead of the library.
function loopSource(expression) {
  return `
    const out = new Array(n);
    for (let round = 0; round < (warm ? 200 : 20); ++round) for (let i = 0; i < n; ++i) out[i] = ${expression};
    let passes = 0;
    const start = process.hrtime.bigint();
    let elapsed = 0n;
    do {
      for (let i = 0; i < n; ++i) out[i] = ${expression};
      ++passes;
      elapsed = process.hrtime.bigint() - start;
    } while (elapsed < 100_000_000n);
    return [Number(elapsed) / (passes * n), out];`;
}

function keep(results) {
  let sink = 0;
  for (const r of results) {
    if (typeof r === 'boolean') sink += r ? 1 : 0;
    else if (typeof r === 'string') sink += r.length;
    else sink += r.mantissa;
  }
  return sink;
}

function median(values) {
  const sorted = [...values].sort((x, y) => x - y);
  const middle = sorted.length >> 1;
  return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const measures = {};
const times = {};
let sink = 0;
for (const [name, expression] of Object.entries(operations)) {
  const loop = new Function('a', 'b', 'factor', 'power', 'plainA', 'plainB', 'n', 'process', 'warm', loopSource(expression));
  measures[name] = (warm) => loop(a, b, factor, power, plainA, plainB, n, process, warm);
  const [, out] = measures[name](true);
  sink += keep(out);
  times[name] = [];
}
for (let round = 0; round < rounds; ++round) {
  for (const name of Object.keys(operations)) {
    // Run with --expose-gc, each round starts without the garbage of the operation before it,
    // as a timing of that operation alone would.
    if (typeof global.gc === 'function') global.gc();
    const [nanoseconds, out] = measures[name](false);
    times[name].push(nanoseconds);
    sink += keep(out);
  }
}
// The medians, and every round's figure for a report that pools several runs.
const result = {};
for (const name of Object.keys(operations)) result[name] = median(times[name]);
result.rounds = times;
result.sink = sink;
process.stdout.write(JSON.stringify(result) + '\n');
