// Declarations of the script namespace of my-host, written by my-host --dts.
// Scripts see its namespaces as globals; as a module, it exports the top-level ones.
/** The brand of the library's strong types: no plain object has it. */
declare const qdxType: unique symbol;
declare global {
    namespace App {
        /**
         * Announces that the next command must fail with one of the messages; "*" stands for any message.
         * @param messages The expected message, or an array of them; blanks and line breaks do not count.
         * @param options The options object, {@link expectFailure.Options}: optional arguments, and the outputs after the call.
         */
        function expectFailure(messages: string | string[], options?: expectFailure.Options): void;
        /**
         * Announces that the next command must fail with one of the messages; "*" stands for any message.
         * @param messages The expected message, or an array of them; blanks and line breaks do not count.
         * @param trapType EFAIL (the default): a success is an error; ETRAP: a success is accepted.
         *   One of {@link expectFailure.trapTypeValues}: EFAIL (0), ETRAP (1).
         * @param options The options object, {@link expectFailure.Options}: optional arguments, and the outputs after the call.
         */
        function expectFailure(messages: string | string[], trapType?: expectFailure.TrapType, options?: expectFailure.Options): void;
        /** Writes String() of each value, joined by blanks, as one line of the script's output. */
        function print(...values: any[]): void;
        /**
         * Returns the help text of an extension.
         * @param name The extension's full name.
         * @returns Its help text, or a hint when no extension has the name.
         */
        function help(name: string): string;
        /**
         * Returns the dump text of a value of a strong type; other values are refused.
         * @param value The value.
         */
        function dump(value: any): string;
        /**
         * Checks a result when a journal of calls is replayed; throws unless they are the same.
         * @param actual What the call returned, or the options object it wrote its outputs into.
         * @param expected What the journal recorded: a value of a strong type as its dump text, an object
         * by the properties it lists.
         */
        function expectResult(actual: any, expected: any): void;
        namespace expectFailure {
            /** The options object of expectFailure: its optional properties, and the output values after a call. */
            interface Options {
                /**
                 * EFAIL (the default): a success is an error; ETRAP: a success is accepted.
                 * One of {@link expectFailure.trapTypeValues}: EFAIL (0), ETRAP (1).
                 * Input.
                 */
                trapType?: expectFailure.TrapType;
            }
            /** Creates an empty options object of expectFailure. */
            function createOptions(): Options;
            /** The values of trapType. One of {@link expectFailure.trapTypeValues}: EFAIL (0), ETRAP (1). */
            type TrapType = 0 | 1;
            /** The values of trapType by name, each of type {@link TrapType}. */
            const trapTypeValues: { readonly EFAIL: 0; readonly ETRAP: 1 };
        }
    }
    namespace Shapes {
        /**
         * Returns the area of a rectangle.
         * @param width The width.
         * @param height The height.
         * @param options The options object, {@link rectangle.Options}: optional arguments, and the outputs after the call.
         * @returns The area.
         */
        function rectangle(width: number, height: number, options?: rectangle.Options): number;
        /**
         * Returns the area of a rectangle.
         * @param width The width.
         * @param height The height.
         * @param scale The scale; 1 by default.
         * @param options The options object, {@link rectangle.Options}: optional arguments, and the outputs after the call.
         * @returns The area.
         */
        function rectangle(width: number, height: number, scale?: number, options?: rectangle.Options): number;
        /**
         * Returns the area of a rectangle.
         * @param width The width.
         * @param height The height.
         * @param scale The scale; 1 by default.
         * @param unit The unit of the sides, from unitValues.
         *   One of {@link rectangle.unitValues}: Metre (1), Centimetre (100).
         * @param options The options object, {@link rectangle.Options}: optional arguments, and the outputs after the call.
         * @returns The area.
         */
        function rectangle(width: number, height: number, scale?: number, unit?: rectangle.Unit, options?: rectangle.Options): number;
        namespace rectangle {
            /** The options object of rectangle: its optional properties, and the output values after a call. */
            interface Options {
                /**
                 * The perimeter, for the options object.
                 * Output: the call writes it into the options object.
                 */
                readonly perimeter?: number;
                /**
                 * The scale; 1 by default.
                 * Input.
                 */
                scale?: number;
                /**
                 * The unit of the sides, from unitValues.
                 * One of {@link rectangle.unitValues}: Metre (1), Centimetre (100).
                 * Input.
                 */
                unit?: rectangle.Unit;
            }
            /** Creates an empty options object of rectangle. */
            function createOptions(): Options;
            /** The values of unit. One of {@link rectangle.unitValues}: Metre (1), Centimetre (100). */
            type Unit = 1 | 100;
            /** The values of unit by name, each of type {@link Unit}. */
            const unitValues: { readonly Metre: 1; readonly Centimetre: 100 };
        }
    }
    interface SymbolConstructor {}
    namespace QDX {
        /**
         * On Node (qdx.node, qdxnode.js), `value[Symbol.dispose]()`, which `using` calls, releases the native
         * value at once; the object holds nothing afterwards. qdxhost (Duktape) has no such method. Empty
         * where the compiler's library does not declare `Symbol.dispose`.
         */
        type DisposableOnNode = SymbolConstructor extends { readonly dispose: infer D extends symbol }
            ? { readonly [K in D]?: () => void }
            : {};
    }
}
export import App = globalThis.App;
export import Shapes = globalThis.Shapes;
export import QDX = globalThis.QDX;
