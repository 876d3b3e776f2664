// The break_infinity.js half of the big-number comparison: the same operation mix as
// scientific_notation_bench over the operand file it wrote. Prints one JSON object with the
// nanoseconds per operation of each benchmark.
'use strict';

const fs = require('fs');
const loaded = require('break_infinity.js');
const Decimal = loaded.default || loaded;

const lines = fs.readFileSync(process.argv[2], 'utf8').trim().split('\n');
const a = [];
const b = [];
const factor = [];
const power = [];
for (const line of lines) {
  const [am, ao, bm, bo, f, p] = line.trim().split(/\s+/).map(Number);
  a.push(Decimal.fromMantissaExponent(am, ao));
  b.push(Decimal.fromMantissaExponent(bm, bo));
  factor.push(f);
  power.push(p);
}
const n = a.length;

const operations = {
  BM_Add: (i) => a[i].add(b[i]),
  BM_Subtract: (i) => a[i].sub(b[i]),
  BM_Multiply: (i) => a[i].mul(b[i]),
  BM_MultiplyByDouble: (i) => a[i].mul(factor[i]),
  BM_Divide: (i) => a[i].div(b[i]),
  BM_Compare: (i) => a[i].lt(b[i]),
  BM_Pow: (i) => a[i].pow(power[i]),
  BM_ToString: (i) => a[i].toString(),
};

// Results are folded into a sink so that the JIT cannot drop the work.
let sink = 0;
function fold(r) {
  if (typeof r === 'boolean') sink += r ? 1 : 0;
  else if (typeof r === 'string') sink += r.length;
  else sink += r.mantissa;
}

function measure(operation) {
  // Warm up until the JIT has settled, then time whole passes for at least half a second.
  for (let round = 0; round < 200; ++round) for (let i = 0; i < n; ++i) fold(operation(i));
  let passes = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  do {
    for (let i = 0; i < n; ++i) fold(operation(i));
    ++passes;
    elapsed = process.hrtime.bigint() - start;
  } while (elapsed < 500_000_000n);
  return Number(elapsed) / (passes * n);
}

const result = {};
for (const [name, operation] of Object.entries(operations)) result[name] = measure(operation);
result.sink = sink;
process.stdout.write(JSON.stringify(result) + '\n');
