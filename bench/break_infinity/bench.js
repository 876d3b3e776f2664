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

// Warm up until the JIT has settled, then time whole passes for at least half a second.
function loopSource(expression) {
  return `
    const out = new Array(n);
    for (let round = 0; round < 200; ++round) for (let i = 0; i < n; ++i) out[i] = ${expression};
    let passes = 0;
    const start = process.hrtime.bigint();
    let elapsed = 0n;
    do {
      for (let i = 0; i < n; ++i) out[i] = ${expression};
      ++passes;
      elapsed = process.hrtime.bigint() - start;
    } while (elapsed < 500_000_000n);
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

const result = {};
let sink = 0;
for (const [name, expression] of Object.entries(operations)) {
  const loop = new Function('a', 'b', 'factor', 'power', 'plainA', 'plainB', 'n', 'process', loopSource(expression));
  const [nanoseconds, out] = loop(a, b, factor, power, plainA, plainB, n, process);
  result[name] = nanoseconds;
  sink += keep(out);
}
result.sink = sink;
process.stdout.write(JSON.stringify(result) + '\n');
