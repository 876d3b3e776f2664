// Prints the side-by-side table from the Google Benchmark JSON of the C++ run and the
// output of bench.js, and fails when a targeted operation is less than 3 times faster.
'use strict';

const fs = require('fs');
const cpp = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const js = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));
const pairs = Number(process.argv[4]);
const targets = new Set(['BM_Add', 'BM_Subtract', 'BM_Multiply', 'BM_Compare']);

const rows = [];
let failed = false;
for (const run of cpp.benchmarks) {
  const name = run.name;
  if (!(name in js)) continue;
  const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[run.time_unit];
  const cppNs = (run.real_time * scale) / pairs;
  const ratio = js[name] / cppNs;
  const target = targets.has(name);
  if (target && ratio < 3) failed = true;
  rows.push({ name, cppNs, jsNs: js[name], ratio, target });
}

const pad = (text, width) => String(text).padEnd(width);
console.log(`${pad('operation', 22)}${pad('C++ ns/op', 12)}${pad('break_infinity ns/op', 22)}${pad('ratio', 9)}target`);
for (const r of rows) {
  const verdict = r.target ? (r.ratio >= 3 ? '>= 3x: met' : '>= 3x: MISSED') : '-';
  console.log(
    `${pad(r.name.replace('BM_', ''), 22)}${pad(r.cppNs.toFixed(2), 12)}${pad(r.jsNs.toFixed(2), 22)}` +
      `${pad(r.ratio.toFixed(1) + 'x', 9)}${verdict}`,
  );
}
if ('Floor_Compare' in js) {
  console.log(`${pad('floor (plain pairs)', 22)}${pad('-', 12)}${pad(js.Floor_Compare.toFixed(2), 22)}` +
    `${pad('-', 9)}the least a loop of this shape costs in JavaScript here`);
}
process.exit(failed ? 1 : 0);
